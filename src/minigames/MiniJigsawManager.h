#pragma once
// The two-piece jigsaw that earns a machine level's code: when both pieces are in place the
// gameplay HUD goes, the code pop-up bounces in, and its OK hands back to the machine's keypad.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class MiniJigsawManager : public Component {
 public:
  static constexpr int kPieces = 2;
  static inline Instance<MiniJigsawManager> instance;

  std::vector<Handle<GameObject>> Sets;
  int ActiveSet = 0;
  int PlacedPiecesNumber = 0;
  Handle<GameObject> CodePopup;  // starts at scale 0

  void Awake() override;
  void Start() override;

  void ChangingSet();
  Sequence LevelComplete();
  void Ok_Pressed();

  bool solved() const { return solved_; }

 private:
  void Solve();
  bool solved_ = false;
};

}  // namespace sb
