/*
 * Shows the swipe hint on Awake; LevelSwipe::FillGood hides it through instance.
 */
#include "levels/machine/IndiactionManager.h"

#include "levels/machine/MachineShared.h"

namespace sb {

void IndiactionManager::Awake() {
  instance = this;
  SetShown(Indication, true);
}

}  // namespace sb
