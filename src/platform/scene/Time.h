#pragma once
// Game time. Scaled time stops while timeScale is 0 (the pause); unscaled time never does.
#include <cstdint>

namespace sb {

class Time {
 public:
  float timeScale = 1.0f;
  int targetFrameRate = 60;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }  // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }
  uint64_t frameCount() const { return frameCount_; }

  // Called by the world at the start of every frame.
  void Advance(float unscaledDt) {
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  uint64_t frameCount_ = 0;
};

}  // namespace sb
