#include "minigames/BucketController.h"

#include <string>

#include "minigames/CatchItemsManager.h"
#include "minigames/FallingObject.h"
#include "minigames/MiniGameCommon.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

namespace sb {

void BucketController::OnTriggerEnter2D(Collider2D& other) {
  // Once the game has ended (or before it starts) nothing counts: an item still in the air when
  // the last life is lost must not win the game behind the failure pop-up.
  CatchItemsManager* manager = CatchItemsManager::instance.Get();
  if (manager && manager->isGamePaused) return;
  if (FallingObject* f = other.gameObject().GetComponent<FallingObject>()) HandleObjectCatch(*f);
}

void BucketController::HandleObjectCatch(FallingObject& fallingObject) {
  ++score;
  if (ParticleSystem* p = MagicParticles.Get()) p->Play();
  if (AudioSource* s = CatchSound.Get()) s->Play();
  world().Destroy(&fallingObject.gameObject());
}

void BucketController::Update() {
  if (Text* label = Score.Get()) label->text = std::to_string(score);
  if (score != kCatchesToWin || isGameCompleted) return;
  isGameCompleted = true;
  CatchItemsManager* manager = CatchItemsManager::instance.Get();
  if (manager) {
    minigame::SetShown(manager->Hud, false);
    minigame::SetShown(manager->MissItemDetector, false);
    minigame::SetShown(manager->Spawner, false);
    manager->StartCoroutine(manager->LevelCompleteDelay());
  }
  if (AudioSource* s = CompletionSound.Get()) s->Play();
  if (manager) manager->isGamePaused = true;
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace sb
