#pragma once
// Sits on a result dialog, authored disabled; enabled when the dialog's panel has arrived, it
// pops the dialog's buttons in one after another.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class ButtonsTweening : public Component {
 public:
  static inline Instance<ButtonsTweening> instance;

  std::vector<Handle<GameObject>> items;
  float fadetime = 0.3f;

  void Start() override;
  void StartAnimations();
  Sequence ItemsAnimation();
};

}  // namespace sb
