/*
 * Each tap handler passes its own three handles to Repair, which swaps the pictures and raises
 * WiresRepaired. Update polls that count and starts the closing tweens, each begun from the
 * completion of the one before.
 */
#include "levels/machine/MachineRepair.h"

#include "levels/machine/MachineShared.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "core/SpokenLine.h"

namespace sb {

void MachineRepair::Awake() {
  ScaleTo(BG, 1, 1, Ease::OutFlash);
}

void MachineRepair::Repair(Handle<GameObject>& broken, Handle<GameObject>& indication,
                           Handle<GameObject>& repaired) {
  SetShown(broken, false);
  SetShown(indication, false);
  SetShown(repaired, true);
  ++WiresRepaired;
  if (AudioSource* s = SuccessSound.Get()) s->Play();
}

void MachineRepair::RedWireTapped() {
  Repair(RedBrokenWire, RedIndication, RedRepairedWire);
}
void MachineRepair::BlueWireTapped() {
  Repair(BlueBrokenWire, BlueIndication, BlueRepairedWire);
}
void MachineRepair::BlackWireTapped() {
  Repair(BlackBrokenWire, BlackIndication, BlackRepairedWire);
}

void MachineRepair::Update() {
  // The count stays at 3 afterwards, so isCompleted is what keeps the tweens from starting again
  // in each later frame.
  if (WiresRepaired != 3 || isCompleted) return;
  isCompleted = true;
  SetHudShown(false);
  GameObject* cap = Cap.Get();
  if (!cap) return;
  DOScale(*cap, 1, 1).SetEase(Ease::OutExpo).OnComplete(this, [this] {
    GameObject* bg = BG.Get();
    if (!bg) return;
    // The panel starts to shrink one second after the third repair is seen, and the pop-up starts
    // to grow a second after that.
    DOScale(*bg, 0, 1).SetEase(Ease::OutExpo).OnComplete(this, [this] {
      ScaleTo(CodePopup, 1, 1, Ease::OutExpo);
      SayLineOf(CodePopup);
    });
  });
}

void MachineRepair::OK_Pressed() {
  gameObject().SetActive(false);
  SetHudShown(true);
  ShowMachineKeypad();
  PlayButtonSound();
}

// Every broken wire waits for its tap.
void MachineRepair::NextMoves(std::vector<NextMove>& out) const {
  // These strings must match the handler names registered for MachineRepair, as the buttons are
  // found by what they call.
  for (const char* h : {"RedWireTapped", "BlueWireTapped", "BlackWireTapped"})
    ForEachButtonCalling(gameObject(), h, "MachineRepair",
                         [&](GameObject& b, const Binding&) { out.push_back(TapOn(b, h)); });
}

}  // namespace sb
