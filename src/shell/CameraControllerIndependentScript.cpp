/*
 * Turns a press and drag into a camera position held inside a rectangle worked out from the
 * background sprite. The press records two anchors, the pointer and the object's position; later
 * frames derive the camera from those anchors, and MoveTo clamps the result and writes it to both
 * the scene object and the world's camera. Start works out the limits once, so they keep their
 * values until SetCameraRelatedSettings is called again.
 */
#include "shell/CameraControllerIndependentScript.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kCameraZ = -10;
// The vertical limits keep a margin the picture was drawn for: its height over 2.8 rather than
// over 2, with the half-width of the view, not its half-height.
constexpr float kVerticalDivisor = 2.8f;

float ClampTo(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

Camera& CameraControllerIndependentScript::myCamera() const {
  return world().camera;
}

void CameraControllerIndependentScript::Awake() {
  instance = this;
}

void CameraControllerIndependentScript::Start() {
  stop = false;
  SetCameraRelatedSettings();
  gameObject().SetPosition({0, 0, kCameraZ});
  myCamera().position = {0, 0, kCameraZ};
}

void CameraControllerIndependentScript::SetCameraRelatedSettings() {
  const Camera& cam = myCamera();
  // Half the view's width in world units: an orthographicSize of 5 on a 1920 by 1080 screen gives
  // about 8.9.
  const float h = cam.orthographicSize * float(cam.screenWidth()) / float(cam.screenHeight());
  Vec3 b{};
  Vec2 s{};
  if (GameObject* bg = bgObject.Get()) {
    b = bg->position();
    if (auto* sr = bg->GetComponent<SpriteRenderer>()) s = sr->bounds().size();
  } else {
    world().log().Warning("CameraControllerIndependentScript: no background to pan over");
  }
  // A picture 40 wide centred on 0 with h = 8 lets the camera's x run from -12 to 12.
  minimum_CameraX = b.x - s.x * 0.5f + h;
  maximum_CameraX = b.x + s.x * 0.5f - h;
  // With a height of 28 and h = 8, 28 / 2.8 = 10 leaves y between -2 and 2.
  minimum_CameraY = b.y - s.y / kVerticalDivisor + h;
  maximum_CameraY = b.y + s.y / kVerticalDivisor - h;
}

void CameraControllerIndependentScript::Update() {
  const Input& in = world().input;
  if (in.GetMouseButtonDown()) {
    OnTouchBegin(in.mousePosition());
  } else if (in.GetMouseButtonUp()) {
    // A release is handled even while stop is set, so a pan frozen midway does not resume by
    // itself once stop is cleared.
    OnTouchEnded();
  } else if (onTouchMove && !stop) {
    OnTouchMoved();
  }
}

void CameraControllerIndependentScript::OnTouchBegin(Vec3 mousePosition) {
  // Presses meant for a button (or a control that still holds the selection) never pan.
  if (world().IsPointerOverUI() || world().selectedObject() || stop) return;
  TouchStartingPosition = mousePosition;
  CameraStartingPostion = gameObject().position();
  onTouchMove = true;
}

void CameraControllerIndependentScript::OnTouchMoved() {
  currentTouchPosition = world().input.mousePosition();
  const Camera& cam = myCamera();
  const Vec3 now = cam.ScreenToWorldPoint(currentTouchPosition);
  // Both points go through the same camera, so its own movement since the press cancels out of the
  // difference. A finger 2 units to the right of where it began puts the camera 2 units to the
  // left of its start.
  const Vec3 then = cam.ScreenToWorldPoint(TouchStartingPosition);
  MoveTo(CameraStartingPostion.x - (now.x - then.x), CameraStartingPostion.y - (now.y - then.y));
}

void CameraControllerIndependentScript::OnTouchEnded() {
  onTouchMove = false;
}

void CameraControllerIndependentScript::MoveTo(float x, float y) {
  const Vec3 p{ClampTo(x, minimum_CameraX, maximum_CameraX),
               ClampTo(y, minimum_CameraY, maximum_CameraY), kCameraZ};
  gameObject().SetPosition(p);
  myCamera().position = p;
}

}  // namespace sb
