/*
 * Watches the count that DragToys raises and runs the level's finish when it equals the total.
 */
#include "levels/lunchbox/DragDropLevelHandling.h"

#include "levels/lunchbox/PulseLoop.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

void DragDropLevelHandling::Start() {
  instance = this;
}

void DragDropLevelHandling::Update() {
  // BoxFilled latches the finish; without it, each later frame would start another pad tween and
  // pulse loop.
  if (ItemsPlaced != TotalItemsToPlace || BoxFilled) return;
  if (GameObject* tick = TickButton.Get()) tick->SetActive(true);
  if (GameObject* pad = Pad.Get()) DOMoveX(*pad, -15.0f, 1.0f).SetEase(Ease::OutElastic);
  OnScaleLoop();
  BoxFilled = true;
}

void DragDropLevelHandling::OnScaleLoop() {
  if (GameObject* tick = TickButton.Get()) StartPulseLoop(*this, *tick);
}

}  // namespace sb
