#pragma once
// A cloth that comes to the finger: a press on `Area` that no other object took brings this
// object under the finger and hands it the press, so its drag component carries it from there.
// Small hands rub the dirt itself rather than aiming for the cloth first.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

class ComeToFinger : public Component {
 public:
  Handle<GameObject> Area;  // an object with a mesh collider (the dirt layer)

  void Update() override;
};

}  // namespace sb
