/*
 * Raises the live manager's count before ChangingSet reads it; without a manager nothing is
 * counted.
 */
#include "minigames/MiniJigsawCollisionDetection.h"

#include "minigames/MiniJigsawManager.h"

namespace sb {

void MiniJigsawCollisionDetection::CountPlacement() {
  if (MiniJigsawManager* m = MiniJigsawManager::instance.Get()) {
    ++m->PlacedPiecesNumber;
    m->ChangingSet();
  }
}

}  // namespace sb
