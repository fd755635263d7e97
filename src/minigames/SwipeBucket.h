#pragma once
// Slides the bucket left and right after the finger that pressed on it, easing toward the
// finger rather than jumping, within [minX, maxX].
#include "core/NextMove.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

template <class T>
class TypeBuilder;

class SwipeBucket : public Component, public NextMoveSource {
 public:
  float minX = -2;
  float maxX = 2;
  float swipeSpeed = 5;  // the share of the remaining distance closed per second

  static void Bind(TypeBuilder<SwipeBucket>& type);
  void OnMouseDown() override;
  void OnMouseUp() override;
  void Update() override;
  // Under the next item to come down.
  void NextMoves(std::vector<NextMove>& out) const override;

 private:
  Vec3 targetPosition{};
  bool isDragging = false;
};

}  // namespace sb
