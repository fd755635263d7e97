#pragma once
// The machine's keypad: up to four typed characters, compared with the level's code on confirm.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/UI.h"

namespace sb {

class Keypad : public Component {
 public:
  static inline Handle<Keypad> instance;

  Handle<Text> inputText;
  std::string actualPassword;

  static constexpr size_t kMaxDigits = 4;
  static constexpr float kVerdictSeconds = 0.5f;

  void Awake() override;

  void OnButtonPress(std::string digit);
  void CheckPassword();
  void Clear();
  void AutoFill();

  const std::string& typed() const { return enteredDigits; }

 private:
  void Show(const std::string& s);
  Sequence AccessSequence();
  Sequence ResetSequence();

  std::string enteredDigits;
};

}  // namespace sb
