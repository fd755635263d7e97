#pragma once
// A slot of the small jigsaw inside a machine level.
#include "minigames/JigsawSlot.h"

namespace sb {

class MiniJigsawCollisionDetection : public JigsawSlot {
 protected:
  void CountPlacement() override;
};

}  // namespace sb
