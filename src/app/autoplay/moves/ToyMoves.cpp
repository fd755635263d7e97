// Toys of a drag-and-drop level: each toy to its own target, as DragToys answers.
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/DragToys.h"

namespace sb {

namespace {

class ToyMoves : public MoveStrategy {
 public:
  const char* name() const override { return "toys"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<DragToys>(view))
      if (auto g = GestureFor(view, m, Urgency::Level, 0.2f, 20)) out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeToyMoves() {
  return std::make_unique<ToyMoves>();
}

}  // namespace sb
