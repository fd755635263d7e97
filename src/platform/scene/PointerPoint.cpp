/*
 * Passes the requested depth as the pointer's z, which the camera adds to its own z.
 */
#include "platform/scene/PointerPoint.h"

#include "platform/scene/World.h"

namespace sb {

Vec3 PointerWorldPoint(const World& w, float screenDepth) {
  Vec3 screen = w.input.mousePosition();
  screen.z = screenDepth;
  return w.camera.ScreenToWorldPoint(screen);
}

}  // namespace sb
