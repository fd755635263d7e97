#pragma once
// Scene bindings run once when an object first goes live, at its Start: after the Start of every
// component before it (earlier on its object, or on objects made before it), and before the
// frame's first Update, so a scene can begin with a call into a controller that has already set
// itself up and nothing has run a frame without it.
#include "platform/object/Component.h"
#include "platform/object/Event.h"

namespace sb {

class StartEvent : public Component {
 public:
  Event onStart;

  void Start() override;
};

}  // namespace sb
