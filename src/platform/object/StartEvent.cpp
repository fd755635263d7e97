/*
 * Fires the onStart bindings from the component's own Start callback.
 */
#include "platform/object/StartEvent.h"

namespace sb {

void StartEvent::Start() {
  onStart.Invoke();
}

}  // namespace sb
