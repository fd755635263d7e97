#pragma once
// The placing code task: one item brought to its place brings up the code pop-up.
#include "levels/questions/CountedCodeTask.h"
#include "platform/scene/Instance.h"

namespace sb {

class PlacingItems : public CountedCodeTask {
 public:
  static inline Instance<PlacingItems> instance;
  static constexpr int kPlacementsNeeded = 1;

  int PlacingCounter = 0;  // raised by the target

  void Awake() override { instance = this; }
  void Update() override { CompleteAt(PlacingCounter, kPlacementsNeeded); }
};

}  // namespace sb
