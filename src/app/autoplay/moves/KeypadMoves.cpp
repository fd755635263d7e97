// The machine's keypad: the level's code key by key, then OK; a wrong start is cleared first
// (Keypad answers which key is next).
#include "app/autoplay/moves/Moves.h"
#include "levels/machine/Keypad.h"

namespace sb {

namespace {

class KeypadMoves : public MoveStrategy {
 public:
  const char* name() const override { return "keypad"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (const NextMove& m : AnswersOf<Keypad>(view))
      if (auto g = GestureFor(view, m, Urgency::Level, 0, m.label.rfind("key ", 0) == 0 ? 8 : 12))
        out.push_back(std::move(*g));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeKeypadMoves() {
  return std::make_unique<KeypadMoves>();
}

}  // namespace sb
