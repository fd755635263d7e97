#include "game/GameTypes.h"

#include "platform/Registry.h"

namespace sb {

// Each module adds its own registration function here.
void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEngineTypes();
}

}  // namespace sb
