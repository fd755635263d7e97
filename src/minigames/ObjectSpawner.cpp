#include "minigames/ObjectSpawner.h"

#include "platform/scene/World.h"

namespace sb {

void ObjectSpawner::Start() {
  World& w = world();
  nextSpawnTime = float(w.time.time()) + w.random().Range(minSpawnDelay, maxSpawnDelay);
}

void ObjectSpawner::Update() {
  if (world().time.time() < nextSpawnTime) return;
  SpawnObject();
  CalculateNextSpawnTime();
}

void ObjectSpawner::CalculateNextSpawnTime() {
  nextSpawnTime = float(world().time.time()) + 1.0f / spawnRate;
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
  w.Instantiate(*original, Vec3{x, y, 0}, Vec3{0, 0, 0});
}

}  // namespace sb
