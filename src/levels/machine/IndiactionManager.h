#pragma once
// Holds the swipe hint of a machine level, so that the first good filled can take it away.
#include "platform/Component.h"
#include "platform/Handle.h"

namespace sb {

class IndiactionManager : public Component {
 public:
  static inline Handle<IndiactionManager> instance;
  Handle<GameObject> Indication;

  void Awake() override;
};

}  // namespace sb
