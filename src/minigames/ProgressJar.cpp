/*
 * Sizes and places the jar's fill from the bucket's catches on every update.
 */
#include "minigames/ProgressJar.h"

#include <algorithm>

#include "minigames/BucketController.h"
#include "platform/object/GameObject.h"

namespace sb {

void ProgressJar::Update() {
  const BucketController* bucket = Bucket.Get();
  RectTransform* fill = Fill.Get();
  if (!bucket || !fill) return;
  share = std::clamp(float(bucket->caught()) / float(BucketController::kCatchesToWin), 0.0f, 1.0f);
  const float h = fullHeight * share;
  fill->sizeDelta.y = h;
  // Standing on the jar's floor.
  Vec3 p = fill->gameObject().localPosition();
  // Moves the centre up by half the height. With fullHeight 200 and share 0.25, h is 50 and y is
  // -75.
  fill->gameObject().SetLocalPosition({p.x, -fullHeight * 0.5f + h * 0.5f, p.z});
}

}  // namespace sb
