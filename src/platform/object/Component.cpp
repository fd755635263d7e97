/*
 * Drives a component's enabled state and its timed sequences. SetEnabled delivers the lifecycle
 * calls a switch makes due, using flags to avoid repeats. A sequence runs at once when started;
 * when it waits, SuspendFor records a wake frame and time, and TickSequences resumes it once both
 * have come. The resuming_ count holds back erasing from sequences_ while one of them runs.
 */
#include "platform/object/Component.h"

#include <algorithm>

#include "platform/data/Registry.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

Component::~Component() = default;

World& Component::world() const {
  return object_->world();
}

std::string_view Component::TypeName() const {
  return type_ ? std::string_view(type_->name) : "";
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || destroyed_ || !object_->activeInHierarchy() || object_->isTemplate()) return;
  if (on) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may itself have called SetEnabled, so both flags are read again.
    if (!enableDelivered_ && enabled_) {
      enableDelivered_ = true;
      OnEnable();
    }
    if (!started_) world().RequestStart(*this);
  } else if (enableDelivered_) {
    enableDelivered_ = false;
    OnDisable();
  }
}

void Component::StartCoroutine(Sequence s) {
  if (!s.Valid()) return;
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    if (object_)
      world().log().Warning("Coroutine couldn't be started because the game object '" +
                            object_->name + "' is inactive!");
    return;
  }
  // Must come before the first resume, because SuspendFor takes its clock from the owner.
  s.promise().owner = this;
  sequences_.push_back(std::move(s));
  // Runs synchronously up to its first wait. The vector may grow meanwhile (a sequence that
  // starts another), so resume through an index.
  size_t idx = sequences_.size() - 1;
  ++resuming_;
  sequences_[idx].Resume();
  --resuming_;
  if (auto err = sequences_[idx].promise().error) {
    sequences_[idx].promise().error = nullptr;
    sequences_[idx].promise().cancelled = true;
    std::rethrow_exception(err);
  }
}

void Component::StopAllCoroutines() {
  for (auto& s : sequences_)
    if (s.Valid()) s.promise().cancelled = true;
  // A sequence may call this from within itself; erasing it then would destroy a coroutine that is
  // still running.
  if (resuming_ == 0) CollectFinishedSequences();
}

size_t Component::RunningSequences() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](const Sequence& s) { return !s.Done(); }));
}

void Component::TickSequences() {
  if (sequences_.empty()) return;
  const World& w = world();
  const uint64_t frame = w.time.frameCount();
  ++resuming_;
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].Done()) continue;
    auto& p = sequences_[i].promise();
    double clock = p.unscaled ? w.time.unscaledTime() : w.time.time();
    // The margin absorbs rounding: with wakeTime 0.5, a clock of 0.4999995 counts as due.
    if (frame < p.wakeFrame || clock < p.wakeTime - 1e-6) continue;
    sequences_[i].Resume();
    if (destroyed_ || !object_->activeInHierarchy()) break;
    if (auto err = sequences_[i].promise().error) {
      sequences_[i].promise().error = nullptr;
      sequences_[i].promise().cancelled = true;
      // Lowered before collecting, which does nothing while the count is above zero; the throw
      // skips the decrement after the loop.
      --resuming_;
      CollectFinishedSequences();
      std::rethrow_exception(err);
    }
  }
  --resuming_;
  CollectFinishedSequences();
}

void Component::CollectFinishedSequences() {
  if (resuming_ > 0) return;
  std::erase_if(sequences_, [](const Sequence& s) { return s.Done(); });
}

void SuspendFor(Sequence::promise_type& p, double seconds, bool unscaled) {
  Component* c = p.owner;
  p.unscaled = unscaled;
  if (!c) {
    p.wakeTime = 0;
    p.wakeFrame = 0;
    return;
  }
  const World& w = c->world();
  // Even a wait of zero seconds lasts until the next frame. At frame 10 and time 2.0, waiting 0.5
  // gives frame 11 and time 2.5.
  p.wakeFrame = w.time.frameCount() + 1;
  p.wakeTime = (unscaled ? w.time.unscaledTime() : w.time.time()) + seconds;
}

}  // namespace sb
