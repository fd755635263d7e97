#include "effects/BuildingUnlocking.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Effects.h"
#include "platform/ui/UI.h"

namespace sb {

void BuildingUnlocking::Start() {
  bool open = false;
  if (GameObject* level = LevelToCheckForUnlocking.Get())
    if (auto* b = level->GetComponent<Button>()) open = b->interactable;
  if (auto* own = GetComponent<Button>()) {
    own->interactable = open;
    if (!open) own->onLockedClick.AddListener(this, [this] { Refuse(); });
  }
  if (auto* jelly = GetComponent<JellyEffect>()) jelly->SetEnabled(open);
  StartCoroutine(BuildingAnimation());
}

void BuildingUnlocking::Refuse() {
  if (AudioSource* a = LockedSound.Get()) a->Play();
  GameObject& o = gameObject();
  DOKill(o, true);  // taps in a row wobble from the resting pose, also while still popping in
  // A "no" of the head: side to side, smaller each time, back upright.
  auto& wobble = NewSequence(o);
  for (float z : {12.0f, -10.0f, 6.0f, -3.0f, 0.0f})
    wobble.Append(DOLocalRotate(o, {0, 0, z}, 0.09f).SetEase(Ease::InOutSine));
}

Sequence BuildingUnlocking::BuildingAnimation() {
  if (GameObject* b = Building.Get()) {
    b->SetLocalScale({0, 0, 0});
    DOScale(*b, scalemultiplier, 1).SetEase(Ease::OutBounce);
  }
  co_await WaitSeconds{0.15f};
}

}  // namespace sb
