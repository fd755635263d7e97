/*
 * Holds the piece still whenever the gameplay scene is paused.
 */
#include "minigames/DragJigsawPieces.h"

#include "core/gameManager.h"

namespace sb {

bool DragJigsawPieces::PointerHeld() const {
  return gameManager::gamePaused;
}

}  // namespace sb
