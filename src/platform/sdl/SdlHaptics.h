#pragma once
// Vibration and haptic pulses through SDL's haptic (rumble) devices; without one, each request is
// a debug log line and nothing else.
#include <SDL2/SDL.h>

#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

class SdlHaptics : public IHaptics {
 public:
  explicit SdlHaptics(ILog* log);
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Vibrate() override;
  void Pulse(float amplitude, float frequency) override;
  bool hasDevice() const { return device_ != nullptr; }

 private:
  void Rumble(float strength, Uint32 ms, const char* what);
  ILog* log_;
  SDL_Haptic* device_ = nullptr;
};

}  // namespace sb
