#pragma once
// One level on the parents' corner's skill page: its place in the sequence (scene data), a tick
// once the child has won it and how many times it was played.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

class LevelChip : public Component {
 public:
  // --- authored in the scene ---
  std::string Level;  // the level's root name ("Level9")
  Handle<GameObject> DoneMark;
  Handle<Text> TimesPlayed;
  std::string countKey;  // the line with a count that TimesPlayed shows ("3 times")

  void Refresh();
};

}  // namespace sb
