#pragma once
// The tween runner: one tween's clock (delay, loops, easing, callbacks, its weak target), the
// sequences that run tweens one after another or side by side, and the manager a world steps each
// frame. The tween kinds that write a value are in TweenKinds.h.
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
class TweenSequence;

enum class LoopType { Restart, Yoyo, Incremental };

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
  int lastLoop_ = 0;
};

class TweenManager {
 public:
  explicit TweenManager(World&) {}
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
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool stepping_ = false;
};

}  // namespace sb
