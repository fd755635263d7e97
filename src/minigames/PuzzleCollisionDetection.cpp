/*
 * Counts the piece first, then lets the live manager decide what the placement leads to.
 */
#include "minigames/PuzzleCollisionDetection.h"

#include "minigames/PuzzleManager.h"

namespace sb {

void PuzzleCollisionDetection::CountPlacement() {
  if (PuzzleManager* pm = PuzzleManager::instance.Get()) {
    ++pm->PlacedPiecesNumber;
    pm->ChangingSet();
  }
}

}  // namespace sb
