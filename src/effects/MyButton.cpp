/*
 * Turns a press on the object into a named message to targetObject, with parameterInt as its
 * argument unless it is -1; without a live target the press does nothing.
 */
#include "effects/MyButton.h"

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void MyButton::OnMouseDown() {
  if (myButtonSetting) return;
  GameObject* target = targetObject.Get();
  if (!target) return;
  if (parameterInt == -1)
    world().SendMessage(*target, methodName);
  else
    world().SendMessage(*target, methodName, {Arg(parameterInt)});
}

Sequence MyButton::ScaleAnim() {
  gameObject().SetLocalScale({1.1f, 1.1f, 1});
  co_await WaitSeconds{0.2f};
  gameObject().SetLocalScale({1, 1, 1});
}

}  // namespace sb
