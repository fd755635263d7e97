/*
 * CountedCodeTask calls GrowPopup when its pause is over and Close from Ok_Pressed; the HUD comes
 * in as a handle, so each task brings its own.
 */
#include "levels/questions/CodeTaskPanel.h"

#include "levels/machine/MachineShared.h"
#include "platform/object/GameObject.h"
#include "core/SpokenLine.h"

namespace sb::code_task {

void GrowPopup(const Handle<GameObject>& popup) {
  ScaleTo(popup, 1, 1, Ease::OutExpo);
  SayLineOf(popup);
}

void Close(GameObject& panel, const Handle<GameObject>& hud) {
  panel.SetActive(false);
  SetShown(hud, true);
  ShowMachineKeypad();
  PlayButtonSound();
}

}  // namespace sb::code_task
