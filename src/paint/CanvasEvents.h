#pragma once
// The painting canvas's own events: code subscribes with a handler that runs only while its
// owner lives; subscribers run in the order they subscribed, synchronously.
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

template <class... Args>
class CanvasEvent {
 public:
  using Fn = std::function<void(Args...)>;
  void Subscribe(Component* owner, Fn fn) {
    subs_.push_back({Handle<Component>(owner), std::move(fn)});
  }
  // Takes away every subscription of `owner`.
  void Unsubscribe(const Component* owner) {
    std::erase_if(subs_, [owner](const Sub& s) { return s.owner.Get() == owner || !s.owner; });
  }
  bool HasSubscribers() const {
    for (auto& s : subs_)
      if (s.owner) return true;
    return false;
  }
  void Raise(Args... args) const {
    // A copy: a subscriber may unsubscribe while it runs.
    auto subs = subs_;
    for (auto& s : subs)
      if (s.owner) s.fn(args...);
  }

 private:
  struct Sub {
    Handle<Component> owner;
    Fn fn;
  };
  std::vector<Sub> subs_;
};

// onAlphaChange(precentage)
using onAlphaChange = CanvasEvent<float>;
// AreaWasPainted(fullArea, filledArea, percentageFilled, point)
using AreaWasPainted = CanvasEvent<int, int, float, Vec3>;

}  // namespace sb
