#pragma once
// Small helpers shared by the lunch-box and drag components.
#include <string>

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/scene/PointerPoint.h"

namespace sb {

class World;

// The stored "Sound" choice: only exactly 1 means on.
bool SoundOn(const World& w);
// Whether the gameplay scene is paused (the run-wide flag of the level controller).
bool GamePaused();
// The name of the level an object belongs to (its nearest ancestor called "Level<digit>..."),
// or its full path when it sits outside a level; used in error lines.
std::string LevelNameOf(const GameObject& o);

}  // namespace sb
