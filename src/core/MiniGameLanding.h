#pragma once
// Which mini-game the level controller is sending the child to: set on the way out of a level,
// cleared by the main menu, and read by each mini-game controller as its own `isLandedFromGP`
// (the same flag of the running world). They live here, below the mini-games, because the level
// controller sets them.
#include "platform/scene/Instance.h"

namespace sb {

struct PuzzleLandedFlag;
struct CollectItemsLandedFlag;
struct CatchObjectsLandedFlag;

struct MiniGameLanding {
  static inline RunFlag<PuzzleLandedFlag> puzzle;
  static inline RunFlag<CollectItemsLandedFlag> collectItems;
  static inline RunFlag<CatchObjectsLandedFlag> catchObjects;
};

}  // namespace sb
