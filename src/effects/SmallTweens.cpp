/*
 * Plays scale and turn tweens on scene objects and passes app-open advertisement calls to the ads
 * service. Some begin in Start, BuildingsAnimation by message; a series of pops is paced either by
 * completion callbacks or by timed waits in a coroutine. Empty handles and a null ads service are
 * checked before use.
 */
#include "effects/SmallTweens.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kPop = 1;
constexpr float kSpinPeriod = 5;
}  // namespace

void ScaleScript::Start() {
  StartCoroutine(ActivateScalEffect());
}

Sequence ScaleScript::ActivateScalEffect() {
  co_await WaitSeconds{Delay};
  DOScale(gameObject(), TargetScale, TimeToScale).SetEase(Ease::OutBounce);
}

void RotatingTween::Start() {
  panel = &gameObject();
  StartRotation();
}

void RotatingTween::StartRotation() {
  GameObject* p = panel.Get();
  if (!p) return;
  // One full turn every 5 s: a shortest-way turn to the upright angle would not move an upright
  // decoration at all.
  DORotate(*p, {0, 0, 360}, kSpinPeriod, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
}

void ObjectsSclaeTweening::Start() {
  ScaleFrom(0);
}

void ObjectsSclaeTweening::ScaleFrom(size_t i) {
  if (i >= 3 || i >= ObjectsToScale.size()) return;
  GameObject* o = ObjectsToScale[i].Get();
  if (!o) return;
  // The next pop starts from this one's completion, so three objects take about 3 s; an empty
  // entry ends the chain there.
  DOScale(*o, 1.0f, kPop).SetEase(Ease::OutBounce).OnComplete(this, [this, i] {
    ScaleFrom(i + 1);
  });
}

Sequence BuildingAnimation::BuildingsAnimation() {
  for (auto& b : Buildings)
    if (GameObject* o = b.Get()) o->SetLocalScale({0, 0, 0});
  co_await WaitSeconds{0.3f};
  for (auto& b : Buildings) {
    // Pops overlap: the third building starts 0.6 s in (0.3 + 2 × 0.15), before the first has
    // finished its 1 s pop.
    if (GameObject* o = b.Get()) DOScale(*o, scalemultiplier, kPop).SetEase(Ease::OutBounce);
    co_await WaitSeconds{0.15f};
  }
}

void OpenAppDemoScript::Start() {
  if (IAds* ads = world().services.ads) ads->LoadAppOpen();
}

void OpenAppDemoScript::ShowOpenAppAd() {
  if (IAds* ads = world().services.ads) ads->ShowAppOpen();
}

}  // namespace sb
