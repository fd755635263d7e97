#pragma once
// One level of the main sequence, as the gameplay scene lists them in level-index order.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

struct LevelsData {
  bool IfLevelConsistTime = false;  // the level is timed
  float LevelsTime = 0;             // seconds allowed
  Handle<GameObject> Levels;        // the level's root; filled from the level parent's children
  Handle<GameObject> LevelsPosition;
  int ClimateNum = 0;
  std::string Skill;  // what the level practises, as the parents' corner groups them
};

}  // namespace sb
