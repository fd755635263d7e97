#pragma once
// A component type's single instance, and the run-wide flags, kept in the running world's
// context. `gameManager::instance` reads as a handle does (Get, ->, a test for presence, = this,
// Reset), but every world starts without one, so no test has to clear what the last one left.
#include "platform/object/Handle.h"
#include "platform/scene/WorldContext.h"

namespace sb {

template <class T>
class Instance {
 public:
  T* Get() const {
    WorldContext* c = RunningContext();
    Slot* s = c ? c->Find<Slot>() : nullptr;
    return s ? s->handle.Get() : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  // Outside a running world there is nothing to keep it in.
  Instance& operator=(T* p) {
    if (WorldContext* c = RunningContext()) c->Get<Slot>().handle = p;
    return *this;
  }
  void Reset() { *this = nullptr; }

 private:
  struct Slot {
    Handle<T> handle;
  };
};

// A flag of the running world that outlives scene loads; Tag names it (one type per flag).
template <class Tag>
class RunFlag {
 public:
  operator bool() const {  // NOLINT: reads as the bool it replaces
    WorldContext* c = RunningContext();
    Slot* s = c ? c->Find<Slot>() : nullptr;
    return s && s->on;
  }
  RunFlag& operator=(bool on) {
    if (WorldContext* c = RunningContext()) c->Get<Slot>().on = on;
    return *this;
  }

 private:
  struct Slot {
    bool on = false;
  };
};

}  // namespace sb
