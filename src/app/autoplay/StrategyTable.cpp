#include "app/autoplay/StrategyTable.h"

#include "app/autoplay/moves/Moves.h"

namespace sb {

std::vector<std::unique_ptr<MoveStrategy>> MakeStrategies() {
  using Factory = std::unique_ptr<MoveStrategy> (*)();
  static constexpr Factory kTable[] = {
      // The shell.
      MakeMenuMoves,
      MakeLevelSelectionMoves,
      MakeSettingsMoves,
      MakeGateMoves,
      MakeAlbumMoves,
      MakeCornerMoves,
      // The gameplay scene's own dialogs: story, pause, results, rewards.
      MakeLevelDialogMoves,
      // Lunch-box and toy levels, and the matching and placing tasks.
      MakeDragPieceMoves,
      MakeToyMoves,
      MakeOutlineMoves,
      MakeStickerMoves,
      // Machine levels and their code tasks.
      MakeMachineMoves,
      MakeKeypadMoves,
      MakeQuestionMoves,
      MakeRepairMoves,
      MakeCodePopupMoves,
      // Painting canvases: the dirt to wipe, the picture to rub into view.
      MakePaintMoves,
      // The jigsaws (the mini-game and a machine level's code task).
      MakeJigsawMoves,
      // The mini-games: their dialogs, the hunt, the catch game.
      MakeMiniGameDialogMoves,
      MakeHuntMoves,
      MakeCatchMoves,
  };
  std::vector<std::unique_ptr<MoveStrategy>> v;
  for (Factory f : kTable) v.push_back(f());
  return v;
}

}  // namespace sb
