/*
 * Turns vibration requests into rumbles on the first haptic device that can do them. The
 * constructor picks the device, Vibrate and Pulse choose strength and length, and Rumble plays the
 * result or logs that it was skipped.
 */
#include "platform/sdl/SdlHaptics.h"

#include <algorithm>
#include <string>

namespace sb {

SdlHaptics::SdlHaptics(ILog* log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  // A device that opens but cannot rumble is closed again before the next is tried; the loop ends
  // with the first that fits.
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      device_ = h;
    else if (h)
      SDL_HapticClose(h);
  }
}

SdlHaptics::~SdlHaptics() {
  if (device_) SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, Uint32 ms, const char* what) {
  if (!device_) {
    if (log_) log_->Debug(std::string("No haptic device: ") + what + " skipped");
    return;
  }
  SDL_HapticRumblePlay(device_, std::clamp(strength, 0.0f, 1.0f), ms);
}

void SdlHaptics::Vibrate() {
  Rumble(0.8f, 400, "vibration");
}

// Frequency 0 is the device's own; a rumble motor has no other, so only the strength counts.
void SdlHaptics::Pulse(float amplitude, float /*frequency*/) {
  Rumble(amplitude, 60, "haptic pulse");
}

}  // namespace sb
