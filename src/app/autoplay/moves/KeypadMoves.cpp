// The machine's keypad: the level's code (LevelSwipe.MachinePassword) key by key, then OK; a
// wrong start is cleared first.
#include <string>

#include "app/autoplay/moves/Moves.h"
#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

bool ArgIs(const Binding& b, const std::string& digit) {
  if (b.args.empty()) return false;
  if (auto* s = std::get_if<std::string>(&b.args.front())) return *s == digit;
  if (auto* i = std::get_if<int>(&b.args.front())) return std::to_string(*i) == digit;
  return false;
}

class KeypadMoves : public MoveStrategy {
 public:
  const char* name() const override { return "keypad"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    LevelSwipe* ls = LevelSwipe::instance.Get();
    if (!ls) return;
    const std::string& code = ls->MachinePassword;
    for (Keypad* pad : view.Shown<Keypad>()) {
      // The verdict is showing; the keypad takes no keys until it has gone.
      if (Text* t = pad->inputText.Get(); t && t->text.rfind("Access", 0) == 0) continue;
      const std::string& typed = pad->typed();
      auto tap = [&](const char* handler, const std::string& label) {
        for (auto& b : view.ButtonsCalling(handler, "Keypad"))
          out.push_back(TapMove(view, *b.object, Urgency::Level, label, 12));
      };
      if (typed == code) {
        tap("CheckPassword", "keypad ok");
      } else if (typed.size() < code.size() && code.compare(0, typed.size(), typed) == 0) {
        std::string digit(1, code[typed.size()]);
        for (auto& b : view.ButtonsCalling("OnButtonPress", "Keypad"))
          if (ArgIs(*b.binding, digit))
            out.push_back(TapMove(view, *b.object, Urgency::Level, "key " + digit, 8));
      } else {
        tap("Clear", "keypad clear");
      }
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeKeypadMoves() {
  return std::make_unique<KeypadMoves>();
}

}  // namespace sb
