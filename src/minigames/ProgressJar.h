#pragma once
// The catch game's jar: the catches so far fill it from the bottom toward the goal, so a child
// who cannot count sees how far there is to go.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

class BucketController;
template <class T>
class TypeBuilder;

class ProgressJar : public Component {
 public:
  Handle<BucketController> Bucket;
  Handle<RectTransform> Fill;  // grows upward inside the jar
  float fullHeight = 200;      // canvas pixels at the goal

  static void Bind(TypeBuilder<ProgressJar>& type);
  void Update() override;
  // The HUD goes the moment the goal is reached: the jar takes its last catch with it.
  void OnDisable() override { Update(); }

  float share = 0;  // of the goal, 0 to 1
};

}  // namespace sb
