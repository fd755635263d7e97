#pragma once
// The endless pulse of a tick button: shrink to 0.5 (0.7 s, InOutSine), bounce back to 1
// (0.7 s, OutBounce), again and again. Owned by `owner`: the loop ends with it or the button.
namespace sb {

class Component;
class GameObject;

void StartPulseLoop(Component& owner, GameObject& button);

}  // namespace sb
