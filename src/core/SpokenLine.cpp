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
  if (!fromStory) return line;
  const gameManager* gm = gameManager::instance.Get();
  if (!gm) return {};
  if (!gm->objective_text.empty()) return gm->objective_text;
  const std::string* story = At(gm->StoryTxt, gm->LevelNumber);
  return story ? *story : std::string();
}

// Like every other sound of the game, the voice keeps quiet when the player turned sound off.
void SpokenLine::Speak() {
  if (world().settings().GetInt(keys::Sound) != 1) return;
  if (AudioSource* v = Voice.Get()) v->Speak(Text());
}

}  // namespace sb
