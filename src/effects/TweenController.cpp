/*
 * Runs the one animation that _motionType selects: Start records the scale and target, then begins
 * either tweens on its own object or a coroutine that works through AnimatableButtons. The button
 * and title modes first hide or disable the whole list and then release its entries kStagger
 * apart. The pulse and spin methods can also be called by message, and the pulse relies on the
 * scales that Start has stored.
 */
#include "effects/TweenController.h"

#include "effects/TilteTweening.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"

namespace sb {

namespace {
constexpr float kStagger = 0.15f;
constexpr float kSpinPeriod = 5;
constexpr float kPulseHalf = 2;
}  // namespace

void TweenController::Start() {
  GameObject& o = gameObject();
  // Stored before a tween changes the scale, since OnScale returns to it; with scale (1, 1, 1) and
  // scalemultiplier 1.2, _scaleTo is (1.2, 1.2, 1.2).
  _originalscale = o.localScale();
  _scaleTo = _originalscale * scalemultiplier;
  audiosource = GetComponent<AudioSource>();

  const int mode = static_cast<int>(_motionType);
  // Modes 0 to 4 are the moving ones. Zero stands for "not set", so the exact origin cannot be
  // chosen as a destination.
  if (mode >= 0 && mode <= 4 && _targetLocation == Vec3{}) _targetLocation = o.position();

  switch (_motionType) {
    case MotionType::MovementOneWay:
      if (isRotate) StartCoroutine(StartRotation());
      if (isRotatewithoutDelay) OnScaleOnce();
      if (isScale) OnScale();
      // Compared as a world position, reached as a local one: the two agree for objects whose
      // parent sits at the origin unrotated and unscaled, which is how the scenes use it.
      DOLocalMove(o, _targetLocation, _moveDuration).SetEase(_moveEase);
      break;
    case MotionType::MovementTwoWay:
      StartCoroutine(MoveWithBothWays());
      break;
    case MotionType::MovementTwoWayWithSequence: {
      const Vec3 home = o.position();
      auto& seq = NewSequence(o);
      seq.Append(DOMove(o, _targetLocation, _moveDuration).SetEase(_moveEase))
          .Append(DOMove(o, home, _moveDuration).SetEase(_moveEase));
      break;
    }
    case MotionType::MovementOneWayColorChange:
    case MotionType::MovementOneWayColorChangeAndScale: {
      auto& seq = NewSequence(o);
      // With the default durations in mode 4 the move runs from 0 to 1 s, the scale to 1.5 s and
      // the colour to 2.5 s; without a SpriteRenderer the colour step is left out.
      seq.Append(DOMove(o, _targetLocation, _moveDuration).SetEase(_moveEase));
      if (_motionType == MotionType::MovementOneWayColorChangeAndScale)
        seq.Append(DOScale(o, _scaleMultiplier, _moveDuration * 0.5f).SetEase(_moveEase));
      if (auto* sr = o.GetComponent<SpriteRenderer>())
        seq.Append(DOMaterialColor(*sr, _targetColor, _colorChangeDuration).SetEase(_moveEase));
      break;
    }
    case MotionType::OnlyButtonsAnimation:
      StartCoroutine(ButtonsAnimation());
      break;
    case MotionType::GetTitleChilds:
      StartCoroutine(TweenTitle());
      break;
    default:  // a mode this component does not know: nothing moves
      break;
  }
}

void TweenController::OnScale() {
  // Each completion starts the next half, so the pulse repeats every 4 s (2 s out, 2 s back) with
  // no loop setting.
  DOScale(gameObject(), _scaleTo, kPulseHalf).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    DOScale(gameObject(), _originalscale, kPulseHalf)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this] { OnScale(); });
  });
}

void TweenController::OnScaleOnce() {
  DOScale(gameObject(), 0.0f, 0.1f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    DOScale(gameObject(), 1.0f, 1.0f).SetEase(Ease::OutBounce).OnComplete(this, [this] {
      StartRotationwithoutDelay();
    });
  });
}

void TweenController::StartRotationwithoutDelay() {
  DORotate(gameObject(), {0, 0, 360}, kSpinPeriod, RotateMode::FastBeyond360)
      .SetLoops(-1, LoopType::Restart)
      .SetEase(Ease::Linear);
}

Sequence TweenController::MoveWithBothWays() {
  const Vec3 home = gameObject().position();
  DOMove(gameObject(), _targetLocation, _moveDuration).SetEase(_moveEase);
  co_await WaitSeconds{_moveDuration};
  DOMove(gameObject(), home, _moveDuration).SetEase(_moveEase);
}

Sequence TweenController::StartRotation() {
  co_await WaitSeconds{2};
  StartRotationwithoutDelay();
}

void TweenController::PlayPopUp() {
  if (AudioSource* a = audiosource.Get(); a && !PopUpSFX.empty()) a->PlayOneShot(PopUpSFX);
}

Sequence TweenController::ButtonsAnimation() {
  // Hidden before the wait, so that no button shows at full size during _PopupDelay.
  for (auto& b : AnimatableButtons)
    if (GameObject* o = b.Get()) o->SetLocalScale({0, 0, 0});
  if (unscaledTime)
    co_await WaitRealSeconds{_PopupDelay};
  else
    co_await WaitSeconds{_PopupDelay};
  for (auto& b : AnimatableButtons) {
    PlayPopUp();
    // Follows the same clock as the waits, as a scaled tween would stand still at time scale 0.
    if (GameObject* o = b.Get())
      DOScale(*o, scalemultiplier, 1).SetEase(Ease::OutBounce).SetUpdate(unscaledTime);
    if (unscaledTime)
      co_await WaitRealSeconds{kStagger};
    else
      co_await WaitSeconds{kStagger};
  }
}

Sequence TweenController::TweenTitle() {
  // Switched off first so the titles do not slide by themselves; each then starts its move when
  // switched on below.
  for (auto& b : AnimatableButtons)
    if (GameObject* o = b.Get())
      if (auto* t = o->GetComponent<TilteTweening>()) t->SetEnabled(false);
  co_await WaitSeconds{_PopupDelay};
  for (auto& b : AnimatableButtons) {
    if (GameObject* o = b.Get())
      if (auto* t = o->GetComponent<TilteTweening>()) t->SetEnabled(true);
    co_await WaitSeconds{kStagger};
  }
}

Sequence TweenController::Turning_On_Tween_Controller() {
  co_await WaitSeconds{_PopupDelay};
  for (auto& b : AnimatableButtons) {
    PlayPopUp();
    if (GameObject* o = b.Get())
      if (auto* t = o->GetComponent<TweenController>()) t->SetEnabled(true);
    co_await WaitSeconds{kStagger};
  }
}

}  // namespace sb
