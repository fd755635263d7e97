#pragma once
// A piece of the jigsaw mini-game; held back while the instruction pop-up or the pause panel is up.
#include "minigames/JigsawPiece.h"
#include "platform/scene/Instance.h"

namespace sb {

class DragPieces : public JigsawPiece {
 public:
  static inline Instance<DragPieces> instance;

 protected:
  bool PointerHeld() const override;
  void RegisterInstance() override { instance = this; }
};

}  // namespace sb
