#pragma once
// The grown-ups' choices from the parents' corner, as the game reads them.
namespace sb {

class World;

// Gentle mode: a wrong answer may be tried again instead of losing the level.
bool GentleMode(const World& w);

}  // namespace sb
