/*
 * Checks the service, then the stored setting, on every call, so a changed setting governs the
 * next pulse.
 */
#include "core/Haptics.h"

#include "core/SettingsKeys.h"
#include "platform/scene/World.h"

namespace sb {

void PlayEmphasisPulse(World& world) {
  if (!world.services.haptics) return;
  if (world.settings().GetInt(keys::Vibration) != 1) return;
  world.services.haptics->Pulse(kEmphasisAmplitude, kEmphasisFrequency);
}

}  // namespace sb
