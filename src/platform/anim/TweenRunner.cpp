/*
 * Runs tweens from creation to removal. The manager's Step calls Advance, which waits out the
 * delay and captures the start; Goto then turns elapsed time into a loop number and an eased
 * progress for Apply. A sequence is itself a tween whose Apply drives children it has taken out of
 * the manager. Ended tweens are first only marked dead and are freed after the step, because
 * callbacks may create, adopt or kill tweens while the list is being walked.
 */
#include "platform/anim/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

// ---------------------------------------------------------------------------------------------
// Tween

void Tween::Bind(World& w, const Trackable* targetId, GameObject* targetObject) {
  world_ = &w;
  targetId_ = targetId;
  // Without a target there is no life to watch, and TargetGone stays false.
  if (targetId) {
    targetLife_ = targetId->life();
    hasTarget_ = true;
  }
  targetObject_ = targetObject;
}

Tween& Tween::OnComplete(Component* owner, std::function<void()> fn) {
  onComplete_ = std::move(fn);
  if (owner) {
    // The guard covers the callback alone: when its owner is gone, the tween still runs but the
    // call is skipped.
    completeGuard_ = owner->life();
    hasCompleteGuard_ = true;
  }
  return *this;
}

Tween& Tween::OnUpdate(Component* owner, std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  if (owner) {
    updateGuard_ = owner->life();
    hasUpdateGuard_ = true;
  }
  return *this;
}

bool Tween::TargetGone() const {
  return hasTarget_ && targetLife_.expired();
}

float Tween::TotalDuration() const {
  // An endless tween counts as one pass, which gives it a finite length inside a sequence.
  int loops = loops_ < 0 ? 1 : std::max(1, loops_);
  return duration_ * static_cast<float>(loops);
}

void Tween::Finish() {
  dead_ = true;
  if (onComplete_ && (!hasCompleteGuard_ || !completeGuard_.expired())) {
    // Moved out before the call, so it runs once even if it reaches this tween again, and it may
    // set a new callback without destroying itself.
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    fn();
  }
}

void Tween::Goto(float t, bool fireCallbacks) {
  if (TargetGone()) {
    dead_ = true;
    return;
  }
  const float d = duration_;
  bool finished = false;
  int loop = 0;
  float p = 1;
  // A zero-length tween has no progress to divide out, so it jumps to the end of its last loop.
  // With endless loops it stays alive and applies that end at each step.
  if (d <= 1e-6f) {
    loop = loops_ < 0 ? 0 : std::max(0, loops_ - 1);
    finished = loops_ >= 0;
    p = 1;
  } else {
    // With d = 0.5 and t = 1.2 this is loop 2, with 0.2 left over and p = 0.4.
    loop = static_cast<int>(std::floor(t / d));
    float local = t - static_cast<float>(loop) * d;
    // Frame times add up with rounding: within a hair of the end counts as the end.
    if (loops_ >= 0 && t >= d * static_cast<float>(std::max(1, loops_)) - 1e-5f) {
      // At the exact end the division gives one loop too many with nothing left over, which would
      // show the start value; this steps back to the end of the last loop.
      loop = std::max(1, loops_) - 1;
      local = d;
      finished = true;
    }
    p = std::clamp(local / d, 0.0f, 1.0f);
  }
  completedLoops_ = finished ? std::max(1, loops_) : loop;
  // Odd loops run backward in time, so the ease is mirrored too: p = 0.25 is evaluated at 0.75.
  bool backward = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
  float e = Evaluate(ease_, backward ? 1.0f - p : p);
  Apply(e, loop);
  if (fireCallbacks && onUpdate_ && (!hasUpdateGuard_ || !updateGuard_.expired())) onUpdate_();
  // A silent call marks the end without the completion callback; the sequence's rewind uses that.
  if (finished && fireCallbacks)
    Finish();
  else if (finished)
    dead_ = true;
}

bool Tween::Advance(float dt) {
  if (dead_) return false;
  if (TargetGone()) {
    dead_ = true;
    return false;
  }
  if (paused_) return true;
  if (!started_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_ - 1e-6f) return true;
    // Time beyond the delay goes to the tween itself: with a delay of 0.05 and frames of 0.04, the
    // second frame starts it and passes on 0.03.
    dt = std::max(0.0f, delayElapsed_ - delay_);
    started_ = true;
    OnStart();
    if (TargetGone()) {
      dead_ = true;
      return false;
    }
  }
  elapsed_ += dt;
  Goto(elapsed_, true);
  return !dead_;
}

void Tween::Kill(bool complete) {
  if (dead_) return;
  if (complete) {
    // A tween killed during its delay has no start or end values yet, so they are captured before
    // the end is applied.
    if (!started_) {
      started_ = true;
      OnStart();
    }
    if (!TargetGone()) {
      // An even number of yoyo loops finishes where it began, so completing applies progress 0.
      bool backward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
      Apply(Evaluate(ease_, backward ? 0.0f : 1.0f), 0);
    }
    Finish();
    return;
  }
  dead_ = true;
}

// ---------------------------------------------------------------------------------------------
// TweenSequence

void TweenSequence::Place(float at, Tween& t) {
  World* w = world_ ? world_ : t.world_;
  // Takes ownership from the manager, which from then on does not step the child. A tween the
  // manager does not hold is ignored.
  std::unique_ptr<Tween> owned = w ? w->tweens.Adopt(t) : nullptr;
  if (!owned) return;
  owned->inSequence_ = true;
  // The child's delay becomes part of its position, because a sequence bypasses Advance, where
  // delays are counted. Placed at 1 with a delay of 0.5, it starts at 1.5.
  float start = at + owned->delay_;
  owned->delay_ = 0;
  lastStart_ = start;
  duration_ = std::max(duration_, start + owned->TotalDuration());
  items_.push_back({start, std::move(owned), nullptr, {}, false, false});
}

TweenSequence& TweenSequence::Append(Tween& t) {
  Place(duration_, t);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween& t) {
  Place(lastStart_, t);
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween& t) {
  Place(at, t);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float s) {
  // A Join after an interval lines up with the interval's beginning.
  lastStart_ = duration_;
  duration_ += std::max(0.0f, s);
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float s) {
  s = std::max(0.0f, s);
  for (auto& it : items_) it.at += s;
  duration_ += s;
  lastStart_ += s;
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(Component* owner, std::function<void()> fn) {
  return InsertCallback(duration_, owner, std::move(fn));
}

TweenSequence& TweenSequence::InsertCallback(float at, Component* owner, std::function<void()> fn) {
  Item it{at, nullptr, std::move(fn), {}, false, owner != nullptr};
  if (owner) it.guard = owner->life();
  // lastStart_ is left alone, so a Join after a callback still lines up with the tween placed
  // before it.
  items_.push_back(std::move(it));
  duration_ = std::max(duration_, at);
  return *this;
}

// Nothing to capture here: each child takes its start when the timeline reaches it, so it
// continues from where earlier children left the property.
void TweenSequence::OnStart() {}

void TweenSequence::ResetStart() {
  Tween::ResetStart();
  for (auto& it : items_) {
    it.fired = false;
    if (it.tween) it.tween->ResetStart();
  }
}

void TweenSequence::Apply(float p, int loop) {
  float t = p * duration_;
  if (loop != lastLoop_) {
    // A new loop: rewind the children, then play forward again.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      // Going from last to first lets the earliest child write last, so its start value is the one
      // that remains.
      it->fired = false;
      if (it->tween && it->tween->started_) {
        it->tween->dead_ = false;
        it->tween->Goto(0, false);
        // A zero-length child counts as finished even at time 0, so the rewind marks it dead and
        // the mark has to be cleared.
        it->tween->dead_ = false;
      }
    }
    lastLoop_ = loop;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    float local = t - it.at;
    // Skips rather than stops, since inserted items need not be in time order.
    if (local < -1e-6f) continue;
    if (!it.tween) {
      if (!it.fired) {
        it.fired = true;
        if (it.fn && (!it.guarded || !it.guard.expired())) it.fn();
        if (dead_) return;  // the callback killed the sequence
      }
      continue;
    }
    Tween& tw = *it.tween;
    if (tw.dead_) continue;
    if (!tw.started_) {
      tw.started_ = true;
      tw.OnStart();
    }
    // Limited to the child's own length, so a long frame lands it exactly on its end and fires its
    // completion.
    tw.Goto(std::min(std::max(local, 0.0f), tw.TotalDuration()), true);
    if (dead_) return;
  }
}

// ---------------------------------------------------------------------------------------------
// TweenManager

TweenManager::~TweenManager() = default;

std::unique_ptr<Tween> TweenManager::Adopt(Tween& t) {
  // Searched from the back, where a tween that was just made is found first.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if (it->get() == &t) {
      std::unique_ptr<Tween> owned = std::move(*it);
      // During a step the emptied slot stays, so the indices in Step remain valid; the cleanup
      // there removes it.
      if (!stepping_) tweens_.erase(std::next(it).base());
      return owned;
    }
  return nullptr;
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
  stepping_ = true;
  // The count is fixed up front, so tweens added by callbacks wait for the next step.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->dead_) continue;
    t->Advance(t->unscaled_ ? unscaledDt : scaledDt);
  }
  stepping_ = false;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->dead_; });
}

int TweenManager::Kill(const Trackable& target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->dead_) continue;
    if (t->targetId_ == &target || t->targetObject_.Get() == &target) {
      t->Kill(complete);
      ++n;
    }
  }
  // During a step the killed tweens are only marked, and Step erases them when its loop is over.
  if (!stepping_)
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->dead_; });
  return n;
}

// Children held by a sequence are not in this list, so a sequence counts as one.
size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && !t->dead_; }));
}

int TweenManager::TweensOf(const Trackable& target) const {
  int n = 0;
  for (auto& t : tweens_)
    if (t && !t->dead_ && (t->targetId_ == &target || t->targetObject_.Get() == &target)) ++n;
  return n;
}

}  // namespace sb
