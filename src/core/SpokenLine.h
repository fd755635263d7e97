#pragma once
// A line read aloud for children who cannot read yet: the level's story line or a fixed
// instruction. Spoken when its object is shown (if asked to) and again on `Speak`.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class SpokenLine : public Component {
 public:
  std::string line;        // the English; empty with fromStory
  std::string key;         // the line in the catalogue, said in the run's language
  bool fromStory = false;  // say the line of the level in play instead
  bool speakOnShow = true;
  Handle<AudioSource> Voice;

  void OnEnable() override;
  void Speak();
  std::string Text() const;
};

}  // namespace sb
