// Pieces fitted onto an outline (DragHandling): carried there and let go.
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/DragHandling.h"

namespace sb {

namespace {

class OutlineMoves : public MoveStrategy {
 public:
  const char* name() const override { return "outlines"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<DragHandling>(view))
      if (auto g = GestureFor(view, m, Urgency::Level, 0.2f, 10)) out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeOutlineMoves() {
  return std::make_unique<OutlineMoves>();
}

}  // namespace sb
