#pragma once
// A tray's pieces: they pop in one per frame when the tray arrives on stage and become draggable;
// when the tray's kind of food is complete the pieces left on it freeze.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class GameObject;

class ButtonsPopTween : public Component {
 public:
  static inline Instance<ButtonsPopTween> instance;

  std::vector<Handle<GameObject>> items;
  float fadetime = 0.4f;

  void Start() override;
  // Runs the pop-in again from the start.
  void StartAnimations();
  // Every piece still listed loses its dragging and its collider.
  void DisbaleDragComponent();
  // Takes a piece off the tray's list (it was placed).
  void RemoveItem(const GameObject* piece);

 private:
  Sequence PopIn();
  bool IsLid(const GameObject& o) const;

  bool frozen_ = false;
};

}  // namespace sb
