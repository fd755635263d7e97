#include "core/TimeCount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/LoadingTransition.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {
constexpr float kCycle = 50;
}

void TimeCount::Start() {
  instance = this;
  timerIsRunning = true;
  timeRemaining = kCycle;
}

void TimeCount::Update() {
  if (!timerIsRunning || LevelCompleteBool || timeRemaining <= 0) return;
  timeRemaining -= world().time.deltaTime();
  // Halves go to the even neighbour. A long frame can carry the count past zero; it still
  // counts as zero so the cycle starts over instead of stopping for good.
  int r = std::max(0, static_cast<int>(std::nearbyint(timeRemaining)));
  if (GameObject* label = AdTimerText.Get())
    if (auto* t = label->GetComponent<Text>()) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d", r);
      t->text = buf;
    }

  if (r == 0 && !isadshowing) {
    if (NetworkReachable(world())) {
      isadshowing = true;
      if (world().services.ads) world().services.ads->ShowInterstitial();
    }
    ResetTimer();
  }
  if (r == 5 && !showAdsText) {
    // No notice of an advertisement that cannot come: without a service nothing is asked for.
    if (NetworkReachable(world()) && world().services.ads) {
      if (GameObject* bg = AdTimerTextBG.Get()) bg->SetActive(true);
    } else {
      ResetTimer();
    }
  }
}

void TimeCount::ResetTimer() {
  if (GameObject* bg = AdTimerTextBG.Get()) bg->SetActive(false);
  showAdsText = false;
  isadshowing = false;
  timeRemaining = kCycle;
}

}  // namespace sb
