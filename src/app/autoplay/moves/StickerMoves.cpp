// The end of a lunch-box or toy level: one of the stickers (any will do; children pick
// different ones), then the tick button that reports the level won, as LevelHandler and the
// level controller answer them.
#include "app/autoplay/moves/Moves.h"
#include "core/gameManager.h"
#include "levels/lunchbox/LevelHandler.h"

namespace sb {

namespace {

class StickerMoves : public MoveStrategy {
 public:
  const char* name() const override { return "stickers and tick"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<gameManager>(view))
      if (auto g = GestureFor(view, m, Urgency::Finish, 0, 30)) out.push_back(std::move(*g));
    LevelHandler* level = LevelHandler::instance.Get();
    if (!level || !level->gameObject().activeInHierarchy()) return;
    std::vector<NextMove> moves;
    level->NextMoves(moves);
    for (const NextMove& m : moves)
      if (GameObject* o = m.target.Get(); o && view.Reachable(*o))
        out.push_back(TapMove(view, *o, Urgency::Level, "sticker", 40));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeStickerMoves() {
  return std::make_unique<StickerMoves>();
}

}  // namespace sb
