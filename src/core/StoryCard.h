#pragma once
// The card that opens a level shows a picture of the level's task beside its line.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

class StoryCard : public Component {
 public:
  std::vector<std::string> Pictures;  // one sprite per level index
  Handle<Image> Picture;

  void OnEnable() override;
};

}  // namespace sb
