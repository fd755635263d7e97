#pragma once
// A food piece (or the lid) that follows the finger. Slots accept it by contact while it is
// dragged (CollisionDetection); let go anywhere else, it glides back home.
#include <string>
#include <vector>

#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class GameObject;

class DragObjects : public Component {
 public:
  static inline Instance<DragObjects> instance;

  // Lock: while set a press only plays the tap sound and lifts the piece to the drag layer.
  bool mainCheck = false;
  Handle<AudioSource> TapSound;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // Takes the current world position as the piece's home.
  void OrgPosition();
  void CheckForFrontOject() {}

  // The move that carries a free piece tagged `tag` onto `target` (the targets that take
  // pieces ask this for their own next move).
  static void MovesOnto(const GameObject& target, const std::string& tag,
                        std::vector<NextMove>& out);

  Vec3 homePosition() const { return OrgPos; }
  bool returningHome() const { return check; }
  bool GlidingHome() const;  // let go and not home yet

 private:
  Sequence RestoreOrder();

  [[maybe_unused]] Vec3 screenPoint{};
  Vec3 offset{};
  Vec2 screenBounds{};
  [[maybe_unused]] float cameraOffset = 1.5f;
  bool check = false;
  [[maybe_unused]] bool rotationCheck = false;
  Vec3 OrgPos{};
  int orgOrder = 0;
  int targetOrder = 40;
  [[maybe_unused]] Handle<GameObject> objParent;
};

}  // namespace sb
