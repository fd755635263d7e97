#pragma once
// A piece to fit onto its outline: released within half a unit of the outline on both axes it
// snaps there, otherwise it jumps back to where it started.
#include "core/NextMove.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

class DragHandling : public Component, public NextMoveSource {
 public:
  static constexpr float kSnapDistance = 0.5f;

  Handle<GameObject> correctForm;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void NextMoves(std::vector<NextMove>& out) const override;

  bool isMoving() const { return moving; }

 private:
  bool moving = false;
  float startPosX = 0, startPosY = 0;
  Vec3 resetPosition{};
};

}  // namespace sb
