/*
 * Runs the cleaning task as a chain of one-second tweens. The cloth slides to its working place
 * and only then becomes draggable. ClothOut, reached through the function Awake puts into
 * MachineHandOver, takes the dragging away and slides the cloth off; when that tween ends, the
 * door's shine is enabled and the pop-up grows. OK_Pressed then hides this object and brings up
 * the keypad.
 */
#include "levels/machine/MachineCleaning.h"

#include "core/MachineHandOver.h"
#include "core/SpokenLine.h"
#include "levels/machine/MachineShared.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Effects.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// The painting canvas's way to the live cleaning task.
bool ClothOutOfLiveTask(World&) {
  // The hook is a plain function with no object of its own, so it finds the task through the
  // static instance and answers false when there is none.
  MachineCleaning* cleaning = MachineCleaning::instance.Get();
  if (cleaning) cleaning->ClothOut();
  return cleaning != nullptr;
}
}  // namespace

void MachineCleaning::Awake() {
  instance = this;
  world().context.Get<MachineHandOver>().clothOut = &ClothOutOfLiveTask;
  if (GameObject* cloth = CleaningCloth.Get())
    DOMove(*cloth, {0, -6, 0}, 1).SetEase(Ease::InOutBack).OnComplete(this, [this] {
      SetClothDraggable(true);
    });
}

void MachineCleaning::SetClothDraggable(bool on) {
  // Looked up by name: the drag component belongs to the lunch-box module.
  if (GameObject* cloth = CleaningCloth.Get())
    if (Component* drag = cloth->GetComponentByName("DragObjects")) drag->SetEnabled(on);
}

void MachineCleaning::ClothOut() {
  SetHudShown(false);
  SetClothDraggable(false);
  GameObject* cloth = CleaningCloth.Get();
  // The pop-up hangs on the end of the cloth's tween, so without a cloth it is not grown here.
  if (!cloth) return;
  DOMove(*cloth, {10, -6, 0}, 1).SetEase(Ease::Linear).OnComplete(this, [this] {
    if (GameObject* d = Door.Get())
      if (auto* shine = d->GetComponent<ShinyEffect>()) shine->SetEnabled(true);
    ScaleTo(CodePopup, 1, 1, Ease::OutExpo);
    SayLineOf(CodePopup);
  });
}

void MachineCleaning::OK_Pressed() {
  gameObject().SetActive(false);
  SetShown(MaskingDust, false);
  SetHudShown(true);
  ShowMachineKeypad();
  PlayButtonSound();
}

Sequence MachineCleaning::DelayForCodePopup() {
  co_await WaitSeconds{2};
  ScaleTo(CodePopup, 1, 1, Ease::InOutBack);
  SayLineOf(CodePopup);
}

}  // namespace sb
