#pragma once
// Registers every component type of the game (and the engine's own) with the registry, once.
namespace sb {
void RegisterGameTypes();
}
