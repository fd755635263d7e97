#pragma once
// A line read aloud for children who cannot read yet: the level's story line, a step's
// instruction or its answer. Spoken when its object is shown (if asked to) and again on `Speak`.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class SpokenLine : public Component {
 public:
  std::string line;        // said as written; empty with fromStory
  bool fromStory = false;  // say the line of the level in play instead
  bool speakOnShow = true;
  Handle<AudioSource> Voice;  // the object's own audio source when not set

  void OnEnable() override;
  void Speak();
  virtual std::string Text() const;
};

// Like every other sound of the game, the voice keeps quiet when the player turned sound off.
void SpeakIfSoundOn(AudioSource& voice, const std::string& text);
// Says the line of an object that is about to show without being switched on (a pop-up that
// grows from nothing), if it has one.
void SayLineOf(const Handle<GameObject>& o);

}  // namespace sb
