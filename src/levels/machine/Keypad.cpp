#include "levels/machine/Keypad.h"

#include <string>
#include <variant>

#include "core/ParentsChoices.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineShared.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void Keypad::Awake() {
  instance = this;
  if (LevelSwipe* ls = LevelSwipe::instance.Get()) actualPassword = ls->MachinePassword;
}

void Keypad::OnEnable() {
  // A grown-up chose gentle mode: the code to copy stays in view, so a child who cannot keep
  // four digits in mind yet can still open the machine.
  if (Text* ghost = GhostCode.Get()) {
    const bool gentle = GentleMode(world());
    ghost->gameObject().SetActive(gentle);
    ghost->text = gentle ? actualPassword : "";
  }
}

void Keypad::Show(const std::string& s) {
  if (Text* t = inputText.Get()) t->text = s;
}

void Keypad::OnButtonPress(std::string digit) {
  if (enteredDigits.size() >= kMaxDigits) return;
  PlayButtonSound();
  enteredDigits += digit;
  Show(enteredDigits);
  if (AudioSource* v = KeyVoice.Get()) SpeakIfSoundOn(*v, DigitName(digit));
}

std::string Keypad::DigitName(const std::string& digit) const {
  if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') {
    const size_t i = size_t(digit[0] - '0');
    if (i < DigitNames.size() && !DigitNames[i].empty()) return DigitNames[i];
  }
  return digit;
}

void Keypad::CheckPassword() {
  // The machine is opening: a second tap on OK must not be answered as a wrong code.
  if (granted_) return;
  PlayButtonSound();
  const bool granted = enteredDigits == actualPassword;
  if (Text* t = inputText.Get()) {
    t->color = granted ? Color::Green() : Color::Red();
    t->text = granted ? "Access Granted!" : "Access Denied!";
  }
  enteredDigits.clear();
  verdict_ = true;
  granted_ = granted;
  if (SpokenLine* l = (granted ? RightCodeLine : WrongCodeLine).Get()) l->Speak();
  if (!granted) SayNotThat();
  StartCoroutine(granted ? AccessSequence() : ResetSequence());
}

void Keypad::SayNotThat() {
  if (AudioSource* a = DeniedSound.Get()) a->Play();
  if (GameObject* d = Display.Get()) {
    DOKill(*d, true);  // a second wrong try shakes from where the display rests
    DOPunchPosition(*d, {28, 0, 0}, kVerdictSeconds, 8, 1);
  }
}

Sequence Keypad::AccessSequence() {
  co_await WaitSeconds{kVerdictSeconds};
  gameObject().SetActive(false);
  if (LevelSwipe* ls = LevelSwipe::instance.Get()) ls->MachineOpen();
}

Sequence Keypad::ResetSequence() {
  co_await WaitSeconds{kVerdictSeconds};
  if (Text* t = inputText.Get()) {
    t->color = Color::Black();
    t->text = "";
  }
  // The label is empty again, so the entry must be too: otherwise keys typed while the verdict
  // showed would silently count towards the next try.
  enteredDigits.clear();
  verdict_ = false;
}

void Keypad::Clear() {
  enteredDigits.clear();
  Show("");
}

void Keypad::AutoFill() {
  enteredDigits = actualPassword;
  Show(enteredDigits);
  PlayButtonSound();
}

namespace {
bool FirstArgIs(const Binding& b, const std::string& digit) {
  if (b.args.empty()) return false;
  if (auto* s = std::get_if<std::string>(&b.args.front())) return *s == digit;
  if (auto* i = std::get_if<int>(&b.args.front())) return std::to_string(*i) == digit;
  return false;
}
}  // namespace

// The code key by key, then OK; a wrong start is cleared first.
void Keypad::NextMoves(std::vector<NextMove>& out) const {
  if (verdict_ || actualPassword.empty()) return;
  const std::string& code = actualPassword;
  auto tap = [&](const char* handler, const std::string& label) {
    ForEachButtonCalling(gameObject(), handler, "Keypad",
                         [&](GameObject& b, const Binding&) { out.push_back(TapOn(b, label)); });
  };
  if (enteredDigits == code) {
    tap("CheckPassword", "keypad ok");
  } else if (enteredDigits.size() < code.size() &&
             code.compare(0, enteredDigits.size(), enteredDigits) == 0) {
    const std::string digit(1, code[enteredDigits.size()]);
    ForEachButtonCalling(gameObject(), "OnButtonPress", "Keypad",
                         [&](GameObject& b, const Binding& bind) {
                           if (FirstArgIs(bind, digit)) out.push_back(TapOn(b, "key " + digit));
                         });
  } else {
    tap("Clear", "keypad clear");
  }
}

}  // namespace sb
