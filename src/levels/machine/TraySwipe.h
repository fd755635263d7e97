#pragma once
// A carousel of pages (the object's children) that follows a scrollbar, snaps to the nearest
// page when the finger lets go and enlarges the page in front.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class TraySwipe : public Component {
 public:
  Handle<GameObject> scrollbar;

  void Update() override;

  const std::vector<float>& snapPositions() const { return pos; }

 private:
  std::vector<float> pos;
  float scroll_pos = 0;
};

}  // namespace sb
