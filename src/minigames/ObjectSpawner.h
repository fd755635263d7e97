#pragma once
// Drops copies of the falling-item templates: the first after a random wait once the spawner is
// shown, then `spawnRate` per second, at random places spread around world x 0 and the
// spawner's own height. With a ramp the game starts gently: from `startRate` items a second,
// falling at `startSpeed` of their own speed, up to the full pace over `rampSeconds`.
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

template <class T>
class TypeBuilder;

class ObjectSpawner : public Component {
 public:
  std::vector<Handle<GameObject>> objectTemplates;  // each with FallingObject, a collider, tag
  float spawnRate = 1;                              // items per second after the first
  Vec2 spawnAreaSize{4, 2};
  float minSpawnDelay = 1;
  float maxSpawnDelay = 3;
  float rampSeconds = 0;  // 0: the full pace from the start
  float startRate = 1;
  float startSpeed = 1;

  static void Bind(TypeBuilder<ObjectSpawner>& type);
  void Start() override;
  void Update() override;

  void SpawnObject();
  void CalculateNextSpawnTime();

 private:
  float nextSpawnTime = 0;  // on the game clock
  float startedAt_ = 0;
  float Ramp() const;  // 0 at the start, 1 once at full pace
};

}  // namespace sb
