#include "game/GameTypes.h"

#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"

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
  if (!Registry::Get().MarkDone("game")) return;
  RegisterEngineTypes();
  // The showcase scenes' demo behaviours ship with the program too.
  RegisterExampleTypes();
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
