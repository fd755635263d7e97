#pragma once
// One value of each type per world: the single instances and the run state that the game keeps
// for as long as the world runs. A second world has its own, so two tests never share them.
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace sb {

class WorldContext {
 public:
  // Makes (or remakes) the value of type T.
  template <class T, class... A>
  T& Emplace(A&&... args) {
    auto slot = std::make_unique<Slot<T>>(std::forward<A>(args)...);
    T& v = slot->value;
    slots_[typeid(T)] = std::move(slot);
    return v;
  }
  // The value of type T, or nullptr when none was made.
  template <class T>
  T* Find() const {
    auto it = slots_.find(typeid(T));
    return it == slots_.end() ? nullptr : &static_cast<Slot<T>&>(*it->second).value;
  }
  // The value of type T, made with its defaults the first time it is asked for.
  template <class T>
  T& Get() {
    if (T* v = Find<T>()) return *v;
    return Emplace<T>();
  }
  template <class T>
  void Erase() {
    slots_.erase(typeid(T));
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
  std::map<std::type_index, std::unique_ptr<SlotBase>> slots_;
};

}  // namespace sb
