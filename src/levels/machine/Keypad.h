#pragma once
// The machine's keypad: up to four typed characters, compared with the level's code on confirm.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/ui/UI.h"

namespace sb {

class Keypad : public Component {
 public:
  static inline Handle<Keypad> instance;

  Handle<Text> inputText;
  std::string actualPassword;
  Handle<GameObject> Hint;  // points at the keys once a code task hands over
  // A wrong code is also heard and seen, for a child who cannot read the words.
  Handle<GameObject> Display;       // shakes its head
  Handle<AudioSource> DeniedSound;  // a short "not that"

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
  void SayNotThat();
  Sequence AccessSequence();
  Sequence ResetSequence();

  std::string enteredDigits;
  bool granted_ = false;
};

}  // namespace sb
