#pragma once
// A building on the level map: pressable and wobbling exactly when the level button it stands
// beside is open, and popping in either way.
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

class BuildingUnlocking : public Component {
 public:
  float scalemultiplier = 1;
  Handle<GameObject> LevelToCheckForUnlocking;  // carries the level's button
  Handle<GameObject> Building;                  // the picture that pops in
  Handle<AudioSource> LockedSound;              // a tap on the locked building

  void Start() override;
  Sequence BuildingAnimation();
  // A locked building tapped: a short wobble and a sound.
  void Refuse();
};

}  // namespace sb
