#include "levels/questions/CodeTaskPanel.h"

#include "levels/machine/MachineShared.h"
#include "platform/object/GameObject.h"

namespace sb::code_task {

void GrowPopup(const Handle<GameObject>& popup) {
  ScaleTo(popup, 1, 1, Ease::OutExpo);
}

void Close(GameObject& panel, const Handle<GameObject>& hud) {
  panel.SetActive(false);
  SetShown(hud, true);
  ShowMachineKeypad();
  PlayButtonSound();
}

}  // namespace sb::code_task
