#pragma once
// What every multiple-choice code task shares: its code pop-up, its two sounds, its answer
// buttons, and the few steps that a right or a wrong answer is made of. Each member decides the
// eases, what happens to the HUD and whether the options lock.
#include <functional>
#include <vector>

#include "core/NextMove.h"
#include "platform/anim/Ease.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

class QuestionPanel : public Component, public NextMoveSource {
 public:
  Handle<GameObject> CodePopup;
  Handle<AudioSource> SuccessSound;
  Handle<AudioSource> WrongSound;
  std::vector<Handle<GameObject>> Buttons;  // answer buttons, locked after a choice

  // The handler of the answer button that is right.
  virtual const char* RightHandler() const = 0;
  // The right answer, until the code pop-up grows in.
  void NextMoves(std::vector<NextMove>& out) const override;

  // Waits a second, then the level is lost.
  Sequence DelayForLevelFail();
  // The code pop-up's OK: back to the machine with its keypad.
  virtual void Ok_Pressed();

 protected:
  static void Play(const Handle<AudioSource>& s);
  // Grows the tick, then the code pop-up; `afterTick` runs as the pop-up starts to grow.
  void GrowTickThenPopup(const Handle<GameObject>& tick, Ease tickEase, Ease popupEase,
                         std::function<void()> afterTick = nullptr);
  // A wrong answer that ends the level: cross, sound, and the failure a second later.
  void FailWith(const Handle<GameObject>& cross, Ease crossEase);
  // Switches off the button component of every answer button.
  void LockOptions();
};

}  // namespace sb
