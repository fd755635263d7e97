#pragma once
// What every multiple-choice code task shares: its code pop-up, its two sounds, its answer
// buttons, and the few steps that a right or a wrong answer is made of. Each member decides the
// eases, what happens to the HUD and whether the options lock.
#include <functional>
#include <vector>

#include "core/NextMove.h"
#include "core/SpokenLine.h"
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
  // Gentle mode: the right option, which wiggles after two misses, and the line said after a
  // miss.
  Handle<GameObject> RightOption;
  Handle<SpokenLine> TryAgain;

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
  // Gentle mode (a grown-up's choice): the miss is marked, said and taken back, and the child
  // chooses again; after two misses the right option wiggles. False when gentle mode is off, so
  // that the member's own rule applies.
  bool ForgiveMiss(const Handle<GameObject>& cross);

 private:
  int misses_ = 0;
};

}  // namespace sb
