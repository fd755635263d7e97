#pragma once
// An empty marker component some level roots carry; it does nothing.
#include "platform/object/Component.h"

namespace sb {

class LevelHandler2 : public Component {};

}  // namespace sb
