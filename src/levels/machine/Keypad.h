#pragma once
// The machine's keypad: up to four typed characters, compared with the level's code on confirm.
#include <string>
#include <vector>

#include "core/NextMove.h"
#include "core/SpokenLine.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class Keypad : public Component, public NextMoveSource {
 public:
  static inline Instance<Keypad> instance;

  Handle<Text> inputText;
  std::string actualPassword;
  Handle<GameObject> Hint;  // points at the keys once a code task hands over
  // Read aloud as each key is pressed: the words for 0 to 9, in order.
  std::vector<std::string> DigitNames;
  Handle<AudioSource> KeyVoice;
  Handle<SpokenLine> RightCodeLine, WrongCodeLine;
  Handle<Text> GhostCode;  // the code, faintly, for gentle mode
  // A wrong code is also heard and seen, for a child who cannot read the words.
  Handle<GameObject> Display;       // shakes its head
  Handle<AudioSource> DeniedSound;  // a short "not that"

  static constexpr size_t kMaxDigits = 4;
  static constexpr float kVerdictSeconds = 0.5f;

  void Awake() override;
  void NextMoves(std::vector<NextMove>& out) const override;
  void OnEnable() override;

  void OnButtonPress(std::string digit);
  void CheckPassword();
  void Clear();
  void AutoFill();

  const std::string& typed() const { return enteredDigits; }
  // The word for a key ("one"); the key itself when the keypad has no word for it.
  std::string DigitName(const std::string& digit) const;

 private:
  void Show(const std::string& s);
  void SayNotThat();
  Sequence AccessSequence();
  Sequence ResetSequence();

  std::string enteredDigits;
  bool verdict_ = false;  // the verdict shows; keys wait until it has gone
  bool granted_ = false;
};

}  // namespace sb
