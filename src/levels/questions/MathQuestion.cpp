/*
 * Only the right answer locks the options; a wrong one leaves them open in either mode.
 */
#include "levels/questions/MathQuestion.h"

#include "core/Haptics.h"
#include "levels/machine/MachineShared.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

void MathQuestion::CorrectOptionClicked() {
  Play(SuccessSound);
  SetHudShown(false);
  if (GameObject* a = Answer.Get())
    if (auto* img = a->GetComponent<Image>()) img->color = Color::White();
  GrowTickThenPopup(Tick, Ease::OutElastic, Ease::OutElastic);
  LockOptions();
}

void MathQuestion::WrongOption() {
  // The empty handle means there is no cross to grow. ForgiveMiss has then already played the
  // sound and the pulse, so returning keeps them from coming twice.
  if (ForgiveMiss({})) return;
  Play(WrongSound);
  PlayEmphasisPulse(world());
}

}  // namespace sb
