#pragma once
// The matching code task: three pieces brought to their targets bring up the code pop-up.
#include "levels/questions/CountedCodeTask.h"
#include "platform/scene/Instance.h"

namespace sb {

class MatchingPairs : public CountedCodeTask {
 public:
  static inline Instance<MatchingPairs> instance;
  static constexpr int kMatchesNeeded = 3;

  int PieceCounter = 0;  // raised by the targets

  void Awake() override { instance = this; }
  void Update() override { CompleteAt(PieceCounter, kMatchesNeeded); }
};

}  // namespace sb
