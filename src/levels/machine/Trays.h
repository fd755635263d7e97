#pragma once
// One tray's goods: the stock drawn on the tray button and the goods the finger fills into the
// machine.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

struct Trays {
  // The tray's stock as drawn on the tray; entries are hidden and removed from the end.
  std::vector<Handle<GameObject>> ItemsInGrid;
  // The goods the finger touches: tagged "BoxItem", hidden until their tray is chosen.
  std::vector<Handle<GameObject>> ItemsInsideTray;
};

}  // namespace sb
