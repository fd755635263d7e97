#include "minigames/MissObjectsDetection.h"

#include <string>

#include "core/ParentsChoices.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/MiniGameCommon.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

namespace sb {

// The detector is shown when play starts (the instruction's OK).
void MissObjectsDetection::Start() {
  startedAt_ = float(world().time.time());
}

void MissObjectsDetection::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(kFallingTag) || Lives <= 0) return;
  // A child still finding the basket loses nothing at first.
  if (float(world().time.time()) - startedAt_ < graceSeconds) return;
  // Gentle mode: a missed item is only a missed item, never a lost heart.
  if (GentleMode(world())) {
    if (AudioSource* s = ItemMissedSound.Get()) s->Play();
    return;
  }
  size_t heart = size_t(Lives - 1);
  if (heart < Hearts.size()) minigame::SetShown(Hearts[heart], false);
  --Lives;
  if (AudioSource* s = ItemMissedSound.Get()) s->Play();
}

void MissObjectsDetection::Update() {
  if (Text* label = LivesText.Get()) label->text = std::to_string(Lives);
  if (Lives != 0 || isGameOver) return;
  isGameOver = true;
  minigame::SetShown(Spawner, false);
  CatchItemsManager* manager = CatchItemsManager::instance.Get();
  if (manager) minigame::SetShown(manager->LevelFailedPopup, true);
  world().log().Info("Gameover");
  if (manager) manager->isGamePaused = true;
}

}  // namespace sb
