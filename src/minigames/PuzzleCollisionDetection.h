#pragma once
// A slot of the jigsaw mini-game's board.
#include "minigames/JigsawSlot.h"

namespace sb {

class PuzzleCollisionDetection : public JigsawSlot {
 protected:
  void CountPlacement() override;
};

}  // namespace sb
