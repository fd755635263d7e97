#pragma once
// Tweens: a value of a scene object moving from where it is to a target over time.
//
//   DOMove(gameObject(), {0, -6, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { ... });
//   auto& seq = NewSequence(gameObject());
//   seq.Append(DOScale(obj, 1.2f, 0.3f)).Append(DOScale(obj, 1.0f, 0.3f)).SetLoops(-1);
//
// A tween captures its start value when it starts (after its delay), runs in scaled time unless
// SetUpdate(true), and ends silently (no callback) when its target object is destroyed. Tweens
// step in creation order, so of two tweens on one property the later-started writes last. Keep a
// tween across frames only as a Handle<Tween>: finished tweens are freed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/math/Math.h"
#include "platform/object/Handle.h"

namespace sb {

class World;
class GameObject;
class Component;
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
class RectTransform;
class TweenSequence;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Fast, FastBeyond360 };

class Tween : public Trackable {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  ~Tween() override = default;

  Tween& SetEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& SetDelay(float s) {
    delay_ = s;
    return *this;
  }
  // count -1 loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
    loops_ = count;
    loopType_ = type;
    return *this;
  }
  // The duration given was a speed in units per second.
  Tween& SetSpeedBased(bool on = true) {
    speedBased_ = on;
    return *this;
  }
  // true: runs in unscaled time (keeps going while the game is paused).
  Tween& SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
  }
  // The end value is an offset from the start value.
  Tween& SetRelative(bool on = true) {
    relative_ = on;
    return *this;
  }
  // The callback runs only while `owner` is alive.
  Tween& OnComplete(Component* owner, std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  Tween& OnUpdate(Component* owner, std::function<void()> fn);

  // Stops the tween where it is; with complete, jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  bool IsActive() const { return !dead_; }
  bool IsPlaying() const { return !dead_ && !paused_ && started_; }
  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }
  int CompletedLoops() const { return completedLoops_; }
  Ease ease() const { return ease_; }
  const Trackable* target() const { return targetId_; }
  GameObject* targetObject() const { return targetObject_.Get(); }

 protected:
  friend class TweenManager;
  friend class TweenSequence;
  // Captures the start value (and, for speed-based tweens, turns the speed into a duration).
  virtual void OnStart() {}
  // Writes the value at eased progress p (0..1, may overshoot) during loop number `loop`.
  virtual void Apply(float p, int loop) = 0;
  // Resets the captured start so a re-run captures again (used by sequences).
  virtual void ResetStart() { started_ = false; }
  virtual bool IsSequence() const { return false; }

  // Advances by dt; returns false once finished or dead.
  bool Advance(float dt);
  // Moves to an absolute time since the start of the first loop (used by sequences).
  void Goto(float t, bool fireCallbacks);
  float TotalDuration() const;  // without delay; infinite loops count as one loop
  bool TargetGone() const;
  void Finish();

  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  float duration_ = 0;
  float elapsed_ = 0;  // since the end of the delay
  float delayElapsed_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool speedBased_ = false;
  bool unscaled_ = false;
  bool relative_ = false;
  bool started_ = false;
  bool paused_ = false;
  bool dead_ = false;
  bool inSequence_ = false;
  std::function<void()> onComplete_, onUpdate_;
  std::weak_ptr<Lifetime> completeGuard_, updateGuard_;
  bool hasCompleteGuard_ = false, hasUpdateGuard_ = false;
  const Trackable* targetId_ = nullptr;
  std::weak_ptr<Lifetime> targetLife_;
  bool hasTarget_ = false;
  Handle<GameObject> targetObject_;
  World* world_ = nullptr;

 public:
  // Set up by the factory functions.
  void Bind(World& w, const Trackable* targetId, GameObject* targetObject);
};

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

// Tweens run one after another (Append) or side by side (Join / Insert), with intervals and
// callbacks; the whole can loop.
class TweenSequence : public Tween {
 public:
  TweenSequence& Append(Tween& t);
  TweenSequence& Join(Tween& t);
  TweenSequence& Insert(float at, Tween& t);
  TweenSequence& AppendInterval(float s);
  TweenSequence& PrependInterval(float s);
  TweenSequence& AppendCallback(Component* owner, std::function<void()> fn);
  TweenSequence& InsertCallback(float at, Component* owner, std::function<void()> fn);

 protected:
  void OnStart() override;
  void Apply(float p, int loop) override;
  void ResetStart() override;
  bool IsSequence() const override { return true; }

 private:
  struct Item {
    float at;
    std::unique_ptr<Tween> tween;  // null for a callback
    std::function<void()> fn;
    std::weak_ptr<Lifetime> guard;
    bool fired = false;
    bool guarded = false;  // the callback runs only while its owner lives
  };
  void Place(float at, Tween& t);
  std::vector<Item> items_;
  float lastStart_ = 0;
  float lastTime_ = -1;
  int lastLoop_ = 0;
};

class TweenManager {
 public:
  explicit TweenManager(World& w) : world_(w) {}
  ~TweenManager();
  template <class T, class... A>
  T& Make(A&&... a) {
    auto t = std::make_unique<T>(std::forward<A>(a)...);
    T& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
  }
  // Takes a tween out of the top-level list (a sequence adopts it).
  std::unique_ptr<Tween> Adopt(Tween& t);
  void Step(float scaledDt, float unscaledDt);
  // Kills every tween whose target is `target` (or whose target object is it).
  int Kill(const Trackable& target, bool complete = false);
  void KillAll() { tweens_.clear(); }
  size_t activeCount() const;
  int TweensOf(const Trackable& target) const;

 private:
  World& world_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool stepping_ = false;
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
