#pragma once
// One value of each type per world: the single instances and the run state that the game keeps
// for as long as the world runs (it outlives every scene load). A second world has its own, so
// two tests never share them.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace sb {

class WorldContext {
 public:
  // Makes (or remakes) the value of type T.
  template <class T, class... A>
  T& Emplace(A&&... args) {
    size_t id = IdOf<T>();
    if (slots_.size() <= id) slots_.resize(id + 1);
    auto slot = std::make_unique<Slot<T>>(std::forward<A>(args)...);
    T& v = slot->value;
    slots_[id] = std::move(slot);
    return v;
  }
  // The value of type T, or nullptr when none was made.
  template <class T>
  T* Find() const {
    size_t id = IdOf<T>();
    if (id >= slots_.size() || !slots_[id]) return nullptr;
    return &static_cast<Slot<T>&>(*slots_[id]).value;
  }
  // The value of type T, made with its defaults the first time it is asked for.
  template <class T>
  T& Get() {
    if (T* v = Find<T>()) return *v;
    return Emplace<T>();
  }
  template <class T>
  void Erase() {
    size_t id = IdOf<T>();
    if (id < slots_.size()) slots_[id].reset();
  }

 private:
  struct SlotBase {
    virtual ~SlotBase() = default;
  };
  template <class T>
  struct Slot : SlotBase {
    template <class... A>
    explicit Slot(A&&... args) : value(std::forward<A>(args)...) {}
    T value;
  };
  // A small number for each type that is ever kept, so that a lookup is an index, not a search
  // (components ask for their controller every frame).
  static size_t NextId();
  template <class T>
  static size_t IdOf() {
    static const size_t id = NextId();
    return id;
  }
  std::vector<std::unique_ptr<SlotBase>> slots_;
};

// The context of the world that runs now: the newest world still alive (one world runs one game
// or one test), or nullptr when there is none.
WorldContext* RunningContext();

}  // namespace sb
