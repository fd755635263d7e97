#pragma once
// Weak references to scene objects and components. A handle reads as empty once its target has
// been destroyed (destruction happens at the end of the frame), so nothing ever dangles.
#include <memory>
#include <type_traits>

namespace sb {

// Every GameObject and Component owns one of these; handles watch it.
struct Lifetime {};

class Trackable {
 public:
  Trackable() = default;
  // A copy is a new object with a life of its own.
  Trackable(const Trackable&) : life_(std::make_shared<Lifetime>()) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;
  const std::shared_ptr<Lifetime>& life() const { return life_; }

 private:
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: lets fields read `= nullptr`
  Handle(T* p) : ptr_(p) {   // NOLINT: handles are made from plain pointers everywhere
    if (p) life_ = static_cast<const Trackable*>(p)->life();
  }
  Handle(T& r) : Handle(&r) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : Handle(o.Get()) {}  // NOLINT

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Lifetime> life_;
};

}  // namespace sb
