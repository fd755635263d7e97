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
  if (auto* own = GetComponent<Button>()) own->interactable = open;
  if (auto* jelly = GetComponent<JellyEffect>()) jelly->SetEnabled(open);
  StartCoroutine(BuildingAnimation());
}

Sequence BuildingUnlocking::BuildingAnimation() {
  if (GameObject* b = Building.Get()) {
    b->SetLocalScale({0, 0, 0});
    DOScale(*b, scalemultiplier, 1).SetEase(Ease::OutBounce);
  }
  co_await WaitSeconds{0.15f};
}

}  // namespace sb
