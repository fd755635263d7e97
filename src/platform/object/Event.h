#pragma once
// Connections by name: "on click, call handler H of component C on object O with these
// arguments". Scene files author them; code can also subscribe with a guarded callback.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/object/Handle.h"

namespace sb {

class GameObject;
class Component;
class World;

using Arg = std::variant<bool, int, float, std::string>;

struct Binding {
  Handle<GameObject> target;
  std::string component;  // registered type name
  std::string handler;
  std::vector<Arg> args;
};

class Event {
 public:
  std::vector<Binding> bindings;

  // A listener runs only while its owner is alive.
  void AddListener(Component* owner, std::function<void()> fn) {
    listeners_.push_back({Handle<Component>(owner), std::move(fn)});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke() const;

 private:
  struct Listener {
    Handle<Component> owner;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
};

// Calls one binding; logs an error through the target's world when it cannot.
bool InvokeBinding(const Binding& b);

}  // namespace sb
