#include "game/GameTypes.h"

#include "platform/data/Registry.h"

namespace sb {

void RegisterCoreTypes();
void RegisterLunchboxTypes();
void RegisterMachineTypes();
void RegisterQuestionTypes();
void RegisterEffectsTypes();
void RegisterShellTypes();
void RegisterJigsawTypes();
void RegisterHuntCatchTypes();
void RegisterPaintTypes();

// Each module adds its own registration function here.
void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEngineTypes();
  RegisterCoreTypes();
  RegisterLunchboxTypes();
  RegisterMachineTypes();
  RegisterQuestionTypes();
  RegisterEffectsTypes();
  RegisterShellTypes();
  RegisterJigsawTypes();
  RegisterHuntCatchTypes();
  RegisterPaintTypes();
}

}  // namespace sb
