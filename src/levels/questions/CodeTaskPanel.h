#pragma once
// The shared ending of the matching and placing tasks: the pop-up growing in after a pause, and
// the OK that hands back to the machine.
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

namespace code_task {

constexpr float kPopupDelay = 1.5f;

void GrowPopup(const Handle<GameObject>& popup);
void Close(GameObject& panel, const Handle<GameObject>& hud);

}  // namespace code_task
}  // namespace sb
