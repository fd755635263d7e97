#pragma once
// Which mini-game the level controller is sending the child to: set on the way out of a level,
// cleared by the main menu, and read by each mini-game controller as its own `isLandedFromGP`.
// The flags live here, below the mini-games, because the level controller sets them.
namespace sb {

struct MiniGameLanding {
  static inline bool puzzle = false;
  static inline bool collectItems = false;
  static inline bool catchObjects = false;
};

}  // namespace sb
