#pragma once
// A falling item: moves down its own axis at `fallSpeed`. Caught items are destroyed by the
// bucket; missed ones fall out of view and are destroyed once well below the screen, so a long
// game does not pile up items nobody can see.
#include "platform/object/Component.h"

namespace sb {

template <class T>
class TypeBuilder;

class FallingObject : public Component {
 public:
  // How far below the screen's bottom edge a missed item goes before it is removed.
  static constexpr float kBelowScreen = 3.0f;

  float fallSpeed = 2;  // world units per second

  static void Bind(TypeBuilder<FallingObject>& type);
  void Start() override;
  void Update() override;

  void StartFalling();
};

}  // namespace sb
