#pragma once
// Holds the swipe hint of a machine level, so that the first good filled can take it away.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class IndiactionManager : public Component {
 public:
  static inline Instance<IndiactionManager> instance;
  Handle<GameObject> Indication;

  void Awake() override;
};

}  // namespace sb
