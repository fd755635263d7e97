#pragma once
// The machine's keypad: up to four typed characters, compared with the level's code on confirm.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class Keypad : public Component {
 public:
  static inline Instance<Keypad> instance;

  Handle<Text> inputText;
  std::string actualPassword;
  Handle<GameObject> Hint;  // points at the keys once a code task hands over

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
