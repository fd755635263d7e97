#include "minigames/JigsawPiece.h"

#include "core/Haptics.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/PointerPoint.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kGlideRate = 15.0f;  // share of the way home per second of frame time
}

void JigsawPiece::Start() {
  RegisterInstance();
  mainCheck = false;
  if (auto* sr = GetComponent<SpriteRenderer>()) orgOrder = sr->sortingOrder;
  const Camera& cam = world().camera;
  screenBounds =
      cam.ScreenToWorldPoint({float(cam.screenWidth()), float(cam.screenHeight()), 0}).xy();
  OrgPosition();
  if (!Placement)
    world().log().Error("Jigsaw piece \"" + gameObject().name +
                        "\" has no slot (Placement): it can be moved but never placed");
}

void JigsawPiece::OrgPosition() {
  OrgPos = gameObject().position();
}

void JigsawPiece::ShowSlot(bool on) {
  GameObject* slot = Placement.Get();
  if (!slot) return;
  if (auto* box = slot->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
  slot->SetActive(on);
}

void JigsawPiece::OnMouseDown() {
  if (PointerHeld() || mainCheck) return;
  offset = gameObject().position() - PointerWorldPoint(world());
  check = false;
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sortingOrder = targetOrder;
  if (auto* own = GetComponent<Collider2D>()) own->isTrigger = true;
  ShowSlot(true);
  if (AudioSource* tap = TapSound.Get()) tap->Play();
  PlayEmphasisPulse(world());
}

void JigsawPiece::OnMouseDrag() {
  if (PointerHeld() || mainCheck) return;
  gameObject().SetPosition(PointerWorldPoint(world()) + offset);
}

// Honoured even while paused: a finger lifted during the pause must not leave the piece stuck
// in the air with its slot showing.
void JigsawPiece::OnMouseUp() {
  if (mainCheck) return;
  check = true;
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sortingOrder = orgOrder;
  if (auto* own = GetComponent<Collider2D>()) own->isTrigger = false;
  ShowSlot(false);
  PlayEmphasisPulse(world());
  // Carried away and let go where it does not go (a tap that barely moved it says nothing).
  Vec3 d = gameObject().position() - OrgPos;
  if (d.x * d.x + d.y * d.y > kMissDistance * kMissDistance)
    if (AudioSource* miss = MissSound.Get()) miss->Play();
}

void JigsawPiece::Update() {
  if (mainCheck || !check) return;
  float t = Clamp01(world().time.deltaTime() * kGlideRate);
  gameObject().SetPosition(Lerp(gameObject().position(), OrgPos, t));
}

// Let go, it stays in its returning state once home: only the way back counts.
bool JigsawPiece::GlidingHome() const {
  const Vec3 d = gameObject().position() - OrgPos;
  return check && d.x * d.x + d.y * d.y > 0.0025f;
}

void JigsawPiece::NextMoves(std::vector<NextMove>& out) const {
  const GameObject* slot = Placement.Get();
  if (mainCheck || GlidingHome() || PointerHeld() || !slot || !TakesPresses(gameObject())) return;
  out.push_back(DragTo(gameObject(), slot->position(), "piece " + gameObject().name));
}

}  // namespace sb
