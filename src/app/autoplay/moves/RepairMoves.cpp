// The repair code task: every broken wire is tapped.
#include "app/autoplay/moves/Moves.h"

namespace sb {

namespace {

class RepairMoves : public MoveStrategy {
 public:
  const char* name() const override { return "repair"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const char* h : {"RedWireTapped", "BlueWireTapped", "BlackWireTapped"})
      for (auto& b : view.ButtonsCalling(h, "MachineRepair"))
        out.push_back(TapMove(view, *b.object, Urgency::Level, h, 20));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeRepairMoves() {
  return std::make_unique<RepairMoves>();
}

}  // namespace sb
