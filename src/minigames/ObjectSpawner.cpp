/*
 * Spawns falling items on a timer: Start sets the first time, then Update spawns whenever that
 * time has passed and plans the next one. Ramp eases both the rate and the fall speed.
 */
#include "minigames/ObjectSpawner.h"

#include "minigames/FallingObject.h"
#include "platform/scene/World.h"

namespace sb {

void ObjectSpawner::Start() {
  World& w = world();
  startedAt_ = float(w.time.time());
  nextSpawnTime = startedAt_ + w.random().Range(minSpawnDelay, maxSpawnDelay);
}

float ObjectSpawner::Ramp() const {
  if (rampSeconds <= 0) return 1;
  return Clamp01((float(world().time.time()) - startedAt_) / rampSeconds);
}

void ObjectSpawner::Update() {
  if (world().time.time() < nextSpawnTime) return;
  SpawnObject();
  CalculateNextSpawnTime();
}

void ObjectSpawner::CalculateNextSpawnTime() {
  const float k = Ramp();
  // With startRate 0.5, spawnRate 2 and the ramp half done, the rate is 1.25 a second, so the next
  // item comes after 0.8 seconds.
  const float rate = startRate + (spawnRate - startRate) * k;
  nextSpawnTime = float(world().time.time()) + 1.0f / (rate > 0 ? rate : spawnRate);
}

void ObjectSpawner::SpawnObject() {
  if (objectTemplates.empty()) return;
  World& w = world();
  int pick = w.random().Range(0, int(objectTemplates.size()));
  const GameObject* original = objectTemplates[size_t(pick)].Get();
  if (!original) return;
  // Across the play area around the middle of the screen, wherever the spawner itself stands.
  float x = w.random().Range(-0.5f * spawnAreaSize.x, 0.5f * spawnAreaSize.x);
  float y0 = gameObject().position().y;
  float y = w.random().Range(y0 - 0.5f * spawnAreaSize.y, y0 + 0.5f * spawnAreaSize.y);
  GameObject* copy = w.Instantiate(*original, Vec3{x, y, 0}, Vec3{0, 0, 0});
  // Only the copy is slowed, never the template. With startSpeed 0.5 and half the ramp gone, the
  // factor is 0.75.
  if (auto* f = copy ? copy->GetComponent<FallingObject>() : nullptr)
    f->fallSpeed *= startSpeed + (1 - startSpeed) * Ramp();
}

}  // namespace sb
