#include "platform/object/Event.h"

#include "platform/data/Registry.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void Event::Invoke() const {
  // Handlers may change the lists (a click that reloads, a listener added on click): by index.
  for (size_t i = 0; i < bindings.size(); ++i) InvokeBinding(bindings[i]);
  for (size_t i = 0; i < listeners_.size(); ++i)
    if (listeners_[i].owner) {
      auto fn = listeners_[i].fn;
      fn();
    }
}

bool InvokeBinding(const Binding& b) {
  GameObject* o = b.target.Get();
  if (!o) return false;  // the target is gone: nothing to call
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->destroyed() || !c->type()) continue;
    if (!b.component.empty()) {
      bool match = false;
      for (const TypeInfo* t = c->type(); t; t = t->base)
        if (t->name == b.component) match = true;
      if (!match) continue;
    }
    if (const HandlerInfo* h = c->type()->FindHandler(b.handler)) {
      std::string err;
      if (!h->Call(*c, b.args, err)) {
        o->world().log().Error("Binding " + b.handler + " on '" + o->Path() + "': " + err);
        return false;
      }
      return true;
    }
  }
  o->world().log().Error("Binding: no handler " + b.handler + " on '" + o->Path() + "'");
  return false;
}

}  // namespace sb
