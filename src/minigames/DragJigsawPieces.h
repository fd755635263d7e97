#pragma once
// A piece of the small jigsaw inside a machine level; held back by the gameplay scene's pause.
#include "minigames/JigsawPiece.h"
#include "platform/scene/Instance.h"

namespace sb {

class DragJigsawPieces : public JigsawPiece {
 public:
  static inline Instance<DragJigsawPieces> instance;

 protected:
  bool PointerHeld() const override;
  void RegisterInstance() override { instance = this; }
};

}  // namespace sb
