/*
 * OnEnable and SayLineOf both end in Speak, which finds an audio source and takes its words from
 * the virtual Text, so a subclass can change the wording alone. SpeakIfSoundOn then lets them
 * through only while the stored Sound value is 1.
 */
#include "core/SpokenLine.h"

#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/object/At.h"
#include "platform/scene/World.h"

namespace sb {

void SpokenLine::OnEnable() {
  if (speakOnShow) Speak();
}

std::string SpokenLine::Text() const {
  if (!fromStory) return key.empty() ? line : world().Line(key, line);
  const gameManager* gm = gameManager::instance.Get();
  if (!gm) return {};
  // An objective text on the level controller wins over the story line looked up by LevelNumber.
  if (!gm->objective_text.empty()) return gm->objective_text;
  return gm->StoryLine(gm->LevelNumber);
}

void SpokenLine::Speak() {
  AudioSource* v = Voice.Get();
  if (!v) v = GetComponent<AudioSource>();
  if (v) SpeakIfSoundOn(*v, Text());
}

void SpeakIfSoundOn(AudioSource& voice, const std::string& text) {
  if (voice.world().settings().GetInt(keys::Sound) != 1) return;
  voice.Speak(text);
}

void SayLineOf(const Handle<GameObject>& o) {
  if (GameObject* g = o.Get())
    if (auto* line = g->GetComponent<SpokenLine>()) line->Speak();
}

}  // namespace sb
