#pragma once
// Lets a finger drag the view across a background picture larger than the screen: the camera
// moves opposite to the finger and never shows anything beyond the picture's edges. It sits on
// the camera's scene object; the world's camera follows that object.
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class Camera;
struct CameraStopFlag;

class CameraControllerIndependentScript : public Component {
 public:
  static inline Instance<CameraControllerIndependentScript> instance;
  // While set, touches neither start nor continue a pan. Cleared as a map starts, so that no map
  // opens frozen by an earlier scene.
  static inline RunFlag<CameraStopFlag> stop;

  // --- authored in the scene ---
  Handle<GameObject> bgObject;  // the picture that bounds the pan (a sprite)

  // --- worked out on first activation / while dragging ---
  float minimum_CameraX = 0, maximum_CameraX = 0, minimum_CameraY = 0, maximum_CameraY = 0;
  Vec3 TouchStartingPosition{};
  Vec3 currentTouchPosition{};
  Vec3 CameraStartingPostion{};
  bool onTouchMove = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetCameraRelatedSettings();
  void OnTouchBegin(Vec3 mousePosition);
  void OnTouchMoved();
  void OnTouchEnded();
  // Puts the camera at (x, y), held inside the pan limits.
  void MoveTo(float x, float y);

 private:
  Camera& myCamera() const;
};

}  // namespace sb
