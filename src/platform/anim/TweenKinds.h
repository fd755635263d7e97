#pragma once
// Tween kinds: a value reached through a getter and a setter, and the factories that tween a
// scene object's position, scale, rotation, colour, fade or fill, punch it, shake it or call back
// later.
#include "platform/anim/TweenRunner.h"

namespace sb {

class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
class RectTransform;

enum class RotateMode { Fast, FastBeyond360 };

// A tween of one value reached through a getter and a setter.
template <class V>
class PropertyTween : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  // Distance used by speed-based tweens.
  using Measure = std::function<float(const V&, const V&)>;
  using Mix = std::function<V(const V&, const V&, float)>;

  PropertyTween(Getter g, Setter s, V end, float duration, Mix mix, Measure measure = nullptr)
      : get_(std::move(g)),
        set_(std::move(s)),
        mix_(std::move(mix)),
        measure_(std::move(measure)),
        end_(end) {
    duration_ = duration;
  }
  // Sets an explicit start value instead of reading it at start.
  PropertyTween& From(V start) {
    from_ = start;
    hasFrom_ = true;
    return *this;
  }
  const V& startValue() const { return start_; }
  const V& endValue() const { return endAbs_; }

 protected:
  void OnStart() override {
    start_ = hasFrom_ ? from_ : get_();
    endAbs_ = relative_ ? Add(start_, end_) : end_;
    if (speedBased_ && measure_) {
      float dist = measure_(start_, endAbs_);
      speed_ = speed_ > 0 ? speed_ : duration_;
      duration_ = speed_ > 0 ? dist / speed_ : 0;
    }
  }
  void Apply(float p, int loop) override {
    V v = mix_(start_, endAbs_, p);
    if constexpr (requires(V a) {
                    a + a - a;
                    a * 1.0f;
                  })
      if (loopType_ == LoopType::Incremental && loop > 0)
        v = v + (endAbs_ - start_) * static_cast<float>(loop);
    set_(v);
  }
  static V Add(const V& a, const V& b) {
    if constexpr (requires(V x) { x + x; })
      return a + b;
    else
      return b;
  }

 protected:
  Getter get_;
  Setter set_;
  Mix mix_;
  Measure measure_;
  V start_{}, end_{}, endAbs_{}, from_{};
  bool hasFrom_ = false;
  float speed_ = 0;
};

// --- factories (each registers the tween with the object's world) ---
PropertyTween<Vec3>& DOMove(GameObject& o, Vec3 to, float duration);
PropertyTween<Vec3>& DOLocalMove(GameObject& o, Vec3 to, float duration);
PropertyTween<float>& DOMoveX(GameObject& o, float to, float duration);
PropertyTween<float>& DOMoveY(GameObject& o, float to, float duration);
PropertyTween<float>& DOMoveZ(GameObject& o, float to, float duration);
PropertyTween<float>& DOLocalMoveX(GameObject& o, float to, float duration);
PropertyTween<float>& DOLocalMoveY(GameObject& o, float to, float duration);
PropertyTween<Vec3>& DOScale(GameObject& o, Vec3 to, float duration);
PropertyTween<Vec3>& DOScale(GameObject& o, float to, float duration);
PropertyTween<float>& DOScaleX(GameObject& o, float to, float duration);
PropertyTween<float>& DOScaleY(GameObject& o, float to, float duration);
PropertyTween<Vec3>& DORotate(GameObject& o, Vec3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
PropertyTween<Vec3>& DOLocalRotate(GameObject& o, Vec3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);
PropertyTween<Vec3>& DOAnchorPos(RectTransform& r, Vec2 to, float duration);
PropertyTween<float>& DOFade(CanvasGroup& g, float to, float duration);
PropertyTween<float>& DOFade(Image& i, float to, float duration);
PropertyTween<float>& DOFade(SpriteRenderer& s, float to, float duration);
PropertyTween<float>& DOFade(Text& t, float to, float duration);
PropertyTween<Color>& DOColor(SpriteRenderer& s, Color to, float duration);
PropertyTween<Color>& DOColor(Image& i, Color to, float duration);
PropertyTween<Color>& DOMaterialColor(SpriteRenderer& s, Color to, float duration);
PropertyTween<float>& DOFillAmount(Image& i, float to, float duration);
// A scale pulse that returns to where it started: `punch` is added at the peak.
Tween& DOPunchScale(GameObject& o, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween& DOPunchPosition(GameObject& o, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
// Random rotation shakes around the start, fading out.
Tween& DOShakeRotation(GameObject& o, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
Tween& DOShakePosition(GameObject& o, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
// A free float, owned by a component (ends with it).
PropertyTween<float>& DOVirtualFloat(Component& owner, float from, float to, float duration,
                                     std::function<void(float)> onValue);
// A delayed call owned by a component.
Tween& DelayedCall(Component& owner, float delay, std::function<void()> fn);
TweenSequence& NewSequence(GameObject& target);
int DOKill(GameObject& o, bool complete = false);
int DOKill(Component& c, bool complete = false);

}  // namespace sb
