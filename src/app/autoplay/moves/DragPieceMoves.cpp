// Food pieces, the lid and the pieces of the matching and placing tasks: each live target that
// takes pieces (a lunch-box slot's CollisionDetection, a FruitPieceDetection or an
// ItemDetection) names the piece it waits for; the bot carries it there with a child's unsteady
// aim.
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/questions/FruitPieceDetection.h"
#include "levels/questions/ItemDetection.h"

namespace sb {

namespace {

class DragPieceMoves : public MoveStrategy {
 public:
  const char* name() const override { return "drag pieces"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    std::vector<NextMove> moves = AnswersOf<CollisionDetection>(view);
    for (NextMove& m : AnswersOf<FruitPieceDetection>(view)) moves.push_back(std::move(m));
    for (NextMove& m : AnswersOf<ItemDetection>(view)) moves.push_back(std::move(m));
    for (const NextMove& m : moves)
      if (auto g = GestureFor(view, m, Urgency::Level, 0.25f, 8)) out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeDragPieceMoves() {
  return std::make_unique<DragPieceMoves>();
}

}  // namespace sb
