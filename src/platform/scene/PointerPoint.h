#pragma once
// The pointer's world point for a given screen depth.
#include "platform/math/Math.h"

namespace sb {

class World;

Vec3 PointerWorldPoint(const World& w, float screenDepth = 0);

}  // namespace sb
