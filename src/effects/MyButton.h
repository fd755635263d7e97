#pragma once
// Forwards a press on its scene object (a sprite with a 2D collider) as a named message, so that
// world-space objects can act as buttons.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

struct MyButtonSettingFlag;

class MyButton : public Component {
 public:
  // While set, every MyButton ignores presses, in any scene: nothing in the game sets it yet.
  static inline RunFlag<MyButtonSettingFlag> myButtonSetting;

  Handle<GameObject> targetObject;
  std::string methodName;
  int parameterInt = -1;  // -1: the message has no argument

  void OnMouseDown() override;
  // Press feedback; nothing starts it.
  Sequence ScaleAnim();
};

}  // namespace sb
