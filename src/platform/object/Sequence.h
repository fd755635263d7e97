#pragma once
// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   Sequence MissionCompleted() {          // a member function; parameters by value
//     co_await WaitSeconds{0.25f};         // scaled game time
//     co_await NextFrame{};                // resumes on the next frame
//   }
//   StartCoroutine(MissionCompleted());
//
// The coroutine runs synchronously up to its first co_await inside StartCoroutine. The owner's
// object being hidden or destroyed stops it; it is never resumed after that. Write sequences as
// member functions, never as capturing lambdas, and keep awaitables trivially destructible (g++ 12
// double-frees temporaries with destructors inside co_await expressions).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace sb {

class Component;

class Sequence {
 public:
  struct promise_type {
    Component* owner = nullptr;
    double wakeTime = 0;     // scaled (or unscaled) clock at which to resume
    uint64_t wakeFrame = 0;  // never resume before this frame
    bool unscaled = false;
    bool cancelled = false;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Destroy(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done() || h_.promise().cancelled; }
  promise_type& promise() const { return h_.promise(); }
  void Resume() {
    if (!Done()) h_.resume();
  }

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Implemented in Component.cpp: they read the owner's world clock.
void SuspendFor(Sequence::promise_type& p, double seconds, bool unscaled);

struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { SuspendFor(h.promise(), seconds, false); }
  void await_resume() const noexcept {}
};

// Waits in unscaled time: keeps running while the game is paused.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { SuspendFor(h.promise(), seconds, true); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { SuspendFor(h.promise(), 0, false); }
  void await_resume() const noexcept {}
};

}  // namespace sb
