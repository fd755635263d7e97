/*
 * Holds the piece while the puzzle is paused or has no manager.
 */
#include "minigames/DragPieces.h"

#include "minigames/PuzzleManager.h"

namespace sb {

bool DragPieces::PointerHeld() const {
  PuzzleManager* pm = PuzzleManager::instance.Get();
  return !pm || pm->isGamePaused;
}

}  // namespace sb
