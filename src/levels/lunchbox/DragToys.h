#pragma once
// A toy of a drag-and-drop level: shows its target while held, snaps onto it when let go over it,
// otherwise travels back to where it was first picked up.
#include <vector>

#include "core/NextMove.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

class DragToys : public Component, public NextMoveSource {
 public:
  Handle<GameObject> myMainObj;
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  bool stop = true;
  bool isTutorialDrag = true;
  std::vector<Handle<GameObject>> DustObjects;
  Vec3 orig_pos{};
  int currentIndex = 0;
  bool isMatched = false;

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void Update() override;
  void NextMoves(std::vector<NextMove>& out) const override;

  // Puts the toy's and its children's sorting orders back to their first values.
  void SortChanged();

 private:
  Vec3 screenPoint{};
  Vec3 offset{};
  Vec3 Location{};
  bool positionSet = false;
  std::vector<int> childSortingInd;
  int mySortingOrdder = 0;
  bool homeAfterPause_ = false;

  void GlideHome();
};

}  // namespace sb
