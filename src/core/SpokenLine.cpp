#include "core/SpokenLine.h"

#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/scene/World.h"

namespace sb {

void SpokenLine::OnEnable() {
  if (speakOnShow) Speak();
}

std::string SpokenLine::Text() const {
  if (!fromStory) return key.empty() ? line : world().Line(key, line);
  const gameManager* gm = gameManager::instance.Get();
  if (!gm) return {};
  if (!gm->objective_text.empty()) return gm->objective_text;
  return gm->StoryLine(gm->LevelNumber);
}

// Like every other sound of the game, the voice keeps quiet when the player turned sound off.
void SpokenLine::Speak() {
  if (world().settings().GetInt(keys::Sound) != 1) return;
  if (AudioSource* v = Voice.Get()) v->Speak(Text());
}

}  // namespace sb
