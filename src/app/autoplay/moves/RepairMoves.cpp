// The repair code task: every broken wire is tapped.
#include "app/autoplay/moves/Moves.h"
#include "levels/machine/MachineRepair.h"

namespace sb {

namespace {

class RepairMoves : public MoveStrategy {
 public:
  const char* name() const override { return "repair"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<MachineRepair>(view))
      if (auto g = GestureFor(view, m, Urgency::Level, 0, 20)) out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeRepairMoves() {
  return std::make_unique<RepairMoves>();
}

}  // namespace sb
