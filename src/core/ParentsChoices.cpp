/*
 * Reads the setting afresh on each call; only a stored 1 means on.
 */
#include "core/ParentsChoices.h"

#include "core/SettingsKeys.h"
#include "platform/scene/World.h"

namespace sb {

bool GentleMode(const World& w) {
  return w.settings().GetInt(keys::GentleMode) == 1;
}

}  // namespace sb
