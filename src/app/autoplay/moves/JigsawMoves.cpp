// Both jigsaws (JigsawPiece: the mini-game's DragPieces and a machine level's DragJigsawPieces):
// each piece that can be lifted is carried onto its own slot, with a child's unsteady aim; one
// dropped short glides home and is tried again.
#include "app/autoplay/moves/Moves.h"
#include "minigames/JigsawPiece.h"

namespace sb {

namespace {

class JigsawMoves : public MoveStrategy {
 public:
  const char* name() const override { return "jigsaw"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<JigsawPiece>(view))
      if (auto g = GestureFor(view, m, Urgency::Level, 0.3f, 10)) out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeJigsawMoves() {
  return std::make_unique<JigsawMoves>();
}

}  // namespace sb
