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
}

void JigsawPiece::Update() {
  if (mainCheck || !check) return;
  float t = Clamp01(world().time.deltaTime() * kGlideRate);
  gameObject().SetPosition(Lerp(gameObject().position(), OrgPos, t));
}

}  // namespace sb
