#include "minigames/JigsawSlot.h"

#include "minigames/JigsawPiece.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kPopScale = 1.3f;
constexpr float kPopUp = 0.25f;
constexpr float kPopDown = 0.5f;
}  // namespace

void JigsawSlot::OnTriggerEnter2D(Collider2D& other) {
  GameObject& piece = other.gameObject();
  if (!piece.CompareTag(kPieceTag)) return;
  // A piece touching two slots in the same frame is taken by the first only.
  if (piece.destroyPending()) return;

  GameObject& slot = gameObject();
  slot.SetActive(true);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::White();
  if (AudioSource* s = SoundToPlay.Get()) s->Play();
  if (ParticleSystem* p = ParticlesToPlay.Get()) {
    p->gameObject().SetPosition(slot.position());
    p->Play();
  }
  DOScale(slot, kPopScale, kPopUp).SetEase(Ease::Linear).OnComplete(this, [this] {
    DOScale(gameObject(), 1.0f, kPopDown).SetEase(Ease::Linear);
  });
  // The piece goes at the end of the frame; its release, should it come in this frame, must
  // not hide the slot again.
  if (auto* drag = piece.GetComponent<JigsawPiece>()) drag->SetEnabled(false);
  world().Destroy(&piece);
  CountPlacement();
}

}  // namespace sb
