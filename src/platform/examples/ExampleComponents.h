#pragma once
// Module examples: behaviours used by the showcase scenes and the engine tests; the game does not
// depend on them. May include any engine module, never a backend.
//
// Small general-purpose behaviours used by the engine's example scene and by demo content: a
// pulsing tween, a blinking timed sequence, a trigger counter and a straight-line mover.
#include <string>

#include "platform/anim/Tween.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class Collider2D;
class GameObject;

// Pulses its object's scale between 1 and `scaleTo`, for ever.
class Pulse : public Component {
 public:
  float scaleTo = 1.2f;
  float duration = 0.5f;
  void Start() override;
};

// Shows and hides `target` every `interval` seconds of game time.
class Blinker : public Component {
 public:
  Handle<GameObject> target;
  float interval = 1.0f;
  int blinks = 0;  // how many times it has switched
  void Start() override;

 private:
  Sequence Blink();
};

// Counts the trigger contacts its object has started.
class TriggerCounter : public Component {
 public:
  int contacts = 0;
  std::string lastTag;
  void OnTriggerEnter2D(Collider2D& other) override;
};

// Moves its object towards `destination` at `speed` units per second of game time.
class Mover : public Component {
 public:
  Vec3 destination{};
  float speed = 1.0f;
  void Update() override;
};

void RegisterExampleTypes();

}  // namespace sb
