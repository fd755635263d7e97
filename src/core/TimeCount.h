#pragma once
// Counts down to the periodic interstitial of the gameplay scene, with a short notice before it.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class TimeCount : public Component {
 public:
  static inline Instance<TimeCount> instance;

  float timeRemaining = 50;
  bool timerIsRunning = false;
  bool LevelCompleteBool = false;  // the level was won: the countdown stops for good
  bool isadshowing = false;
  bool showAdsText = false;  // true: the notice is never shown
  Handle<GameObject> AdTimerText;
  Handle<GameObject> AdTimerTextBG;
  bool LevelFail = false;
  bool TimeOver = false;

  void Start() override;
  void Update() override;
  void ResetTimer();
};

}  // namespace sb
