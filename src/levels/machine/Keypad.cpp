#include "levels/machine/Keypad.h"

#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineShared.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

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
  // The machine is opening: a second tap on OK must not be answered as a wrong code.
  if (granted_) return;
  PlayButtonSound();
  const bool granted = enteredDigits == actualPassword;
  if (Text* t = inputText.Get()) {
    t->color = granted ? Color::Green() : Color::Red();
    t->text = granted ? "Access Granted!" : "Access Denied!";
  }
  enteredDigits.clear();
  granted_ = granted;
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
