#pragma once
namespace sb {
// The machine level's components, for scene files.
void RegisterMachineTypes();
}  // namespace sb
