#include "levels/machine/Keypad.h"

#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineShared.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void Keypad::Awake() {
  instance = this;
  if (LevelSwipe* ls = LevelSwipe::instance.Get()) actualPassword = ls->MachinePassword;
}

void Keypad::Show(const std::string& s) {
  if (Text* t = inputText.Get()) t->text = s;
}

void Keypad::OnButtonPress(std::string digit) {
  if (enteredDigits.size() >= kMaxDigits) return;
  PlayButtonSound();
  enteredDigits += digit;
  Show(enteredDigits);
}

void Keypad::CheckPassword() {
  PlayButtonSound();
  const bool granted = enteredDigits == actualPassword;
  if (Text* t = inputText.Get()) {
    t->color = granted ? Color::Green() : Color::Red();
    t->text = granted ? world().Line("keypad.granted", "Access Granted!")
                      : world().Line("keypad.denied", "Access Denied!");
  }
  enteredDigits.clear();
  StartCoroutine(granted ? AccessSequence() : ResetSequence());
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

}  // namespace sb
