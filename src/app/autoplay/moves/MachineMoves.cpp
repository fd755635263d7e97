// A vending-machine level (LevelSwipe): the padlock, then, with the door open, a tray and a
// finger slid over its goods, tray after tray; the door arrow and the power button, as the
// level's controller answers them.
#include "app/autoplay/moves/Moves.h"
#include "levels/machine/LevelSwipe.h"

namespace sb {

namespace {

class MachineMoves : public MoveStrategy {
 public:
  const char* name() const override { return "machine"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    LevelSwipe* ls = LevelSwipe::instance.Get();
    if (!ls || !ls->gameObject().activeInHierarchy()) return;
    std::vector<NextMove> moves;
    ls->NextMoves(moves);
    for (const NextMove& m : moves) {
      const Urgency u = m.label == "power on" ? Urgency::Finish : Urgency::Level;
      if (auto g = GestureFor(view, m, u, 0, m.kind == NextMove::Kind::Rub ? 20 : 40))
        out.push_back(std::move(*g));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeMachineMoves() {
  return std::make_unique<MachineMoves>();
}

}  // namespace sb
