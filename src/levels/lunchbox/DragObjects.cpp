/*
 * Carries a piece under the pointer and eases it home after release. Two flags steer this:
 * mainCheck locks the piece, while check marks it as returning and lets Update pull it towards
 * OrgPos. MovesOnto finds a free piece on behalf of the target that wants one.
 */
#include "levels/lunchbox/DragObjects.h"

#include "levels/lunchbox/LunchboxCommon.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void DragObjects::Start() {
  instance = this;
  mainCheck = false;
  if (auto* sr = GetComponent<SpriteRenderer>()) orgOrder = sr->sortingOrder;
  const Camera& cam = world().camera;
  screenBounds =
      cam.ScreenToWorldPoint({float(cam.screenWidth()), float(cam.screenHeight()), 0}).xy();
  OrgPosition();
}

void DragObjects::OrgPosition() {
  OrgPos = gameObject().position();
}

void DragObjects::OnMouseDown() {
  if (GamePaused()) return;
  if (SoundOn(world()) && TapSound) TapSound->Play();
  auto* sr = GetComponent<SpriteRenderer>();
  if (sr) sr->sortingLayerName = "DragLayer";
  if (mainCheck) return;
  offset = gameObject().position() - PointerWorldPoint(world());
  // Cancels a return still under way; otherwise Update would pull the piece home against the
  // pointer.
  check = false;
  if (sr) sr->sortingOrder = targetOrder;
}

void DragObjects::OnMouseDrag() {
  if (GamePaused() || mainCheck) return;
  gameObject().SetPosition(PointerWorldPoint(world()) + offset);
}

void DragObjects::OnMouseUp() {
  if (GamePaused()) return;
  if (SoundOn(world()) && TapSound) TapSound->Play();
  if (mainCheck) return;
  check = true;
  // The raised order lasts another 0.25 s, so the piece does not drop behind others the moment it
  // is let go.
  StartCoroutine(RestoreOrder());
}

Sequence DragObjects::RestoreOrder() {
  co_await WaitSeconds{0.25f};
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sortingOrder = orgOrder;
}

void DragObjects::Update() {
  if (mainCheck || !check) return;
  // Share of the remaining way covered this frame: 0.02 s gives 0.2. Clamping at 1 keeps a frame
  // longer than 0.1 s from overshooting home.
  float t = Clamp01(world().time.deltaTime() * 10.0f);
  gameObject().SetPosition(Lerp(gameObject().position(), OrgPos, t));
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sortingLayerName = "Default";
}

// Let go, it stays in its returning state once home: only the way back counts.
bool DragObjects::GlidingHome() const {
  const Vec3 d = gameObject().position() - OrgPos;
  // Squared form of a 0.05 unit distance; the easing only approaches home, so an exact comparison
  // could stay true long after the piece looks settled.
  return check && d.x * d.x + d.y * d.y > 0.0025f;
}

void DragObjects::MovesOnto(const GameObject& target, const std::string& tag,
                            std::vector<NextMove>& out) {
  if (!TakesPresses(target)) return;
  const DragObjects* found = nullptr;
  ForEachShownObject(target.world(), [&](GameObject& o) {
    // The first match is kept and later objects are skipped, so at most one move is offered per
    // call.
    if (found || o.tag != tag) return;
    auto* piece = o.GetComponent<DragObjects>();
    if (piece && piece->enabled() && !piece->mainCheck && !piece->GlidingHome() && TakesPresses(o))
      found = piece;
  });
  if (found) out.push_back(DragTo(found->gameObject(), target.position(), "carry " + tag));
}

}  // namespace sb
