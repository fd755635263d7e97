#pragma once
// A sticker on the lid: when chosen it zooms in and settles.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class StickerHandeling : public Component {
 public:
  static inline Instance<StickerHandeling> instance;

  float TargetScale = 1;
  float ZoomedScale = 1.2f;

  void Start() override;
  void TweenSticker();
};

}  // namespace sb
