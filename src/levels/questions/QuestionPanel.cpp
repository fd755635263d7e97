#include "levels/questions/QuestionPanel.h"

#include "core/Haptics.h"
#include "core/ParentsChoices.h"
#include "core/SpokenLine.h"
#include "core/gameManager.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineShared.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

void QuestionPanel::Play(const Handle<AudioSource>& s) {
  if (AudioSource* a = s.Get()) a->Play();
}

void QuestionPanel::GrowTickThenPopup(const Handle<GameObject>& tick, Ease tickEase, Ease popupEase,
                                      std::function<void()> afterTick) {
  GameObject* t = tick.Get();
  if (!t) return;
  DOScale(*t, 1, 1).SetEase(tickEase).OnComplete(this, [this, popupEase, afterTick] {
    if (afterTick) afterTick();
    ScaleTo(CodePopup, 1, 1, popupEase);
    SayLineOf(CodePopup);
  });
}

void QuestionPanel::FailWith(const Handle<GameObject>& cross, Ease crossEase) {
  ScaleTo(cross, 1, 1, crossEase);
  Play(WrongSound);
  StartCoroutine(DelayForLevelFail());
}

void QuestionPanel::LockOptions() {
  for (auto& b : Buttons)
    if (GameObject* g = b.Get())
      if (auto* button = g->GetComponent<Button>()) button->SetEnabled(false);
}

bool QuestionPanel::ForgiveMiss(const Handle<GameObject>& cross) {
  if (!GentleMode(world())) return false;
  Play(WrongSound);
  PlayEmphasisPulse(world());
  if (GameObject* c = cross.Get())
    DOScale(*c, 1, 0.35f).SetEase(Ease::OutBack).OnComplete(this, [cross] {
      if (GameObject* again = cross.Get()) DOScale(*again, 0, 0.3f).SetDelay(0.5f);
    });
  if (SpokenLine* line = TryAgain.Get()) line->Speak();
  if (++misses_ >= 2)
    if (GameObject* right = RightOption.Get()) DOShakeRotation(*right, 1, {0, 0, 14}, 8, 0, true);
  return true;
}

Sequence QuestionPanel::DelayForLevelFail() {
  co_await WaitSeconds{1};
  // Paused in the very frame the second ran out: the controller would drop the failure and
  // leave the child before locked answers. Report it after the pause.
  while (gameManager* gm = gameManager::instance.Get()) {
    if (gm->gameStatus != GameStatus::Pause) break;
    co_await NextFrame{};
  }
  if (gameManager* gm = gameManager::instance.Get()) gm->OnLevelFail();
}

void QuestionPanel::Ok_Pressed() {
  gameObject().SetActive(false);
  // The first step of a two-step task hands over to the second, which holds the real code.
  if (LevelSwipe* ls = LevelSwipe::instance.Get())
    if (GameObject* next = ls->SecondTask.Get(); next && next != &gameObject()) {
      if (!next->activeSelf()) {
        next->SetActive(true);
        PlayButtonSound();
        return;
      }
    }
  SetHudShown(true);
  ShowMachineKeypad();
  PlayButtonSound();
}

void QuestionPanel::NextMoves(std::vector<NextMove>& out) const {
  if (const GameObject* popup = CodePopup.Get();
      popup && popup->activeInHierarchy() && popup->localScale().x > 0)
    return;
  // Found among the panel's own buttons by what they call: not every panel lists its answers.
  ForEachButtonCalling(gameObject(), RightHandler(), {}, [&](GameObject& b, const Binding&) {
    out.push_back(TapOn(b, "right answer"));
  });
}

}  // namespace sb
