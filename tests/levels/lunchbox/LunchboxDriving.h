#pragma once
// Finger helpers for the lunch-box tests: press, move and release in world units, one frame
// each, on a headless game.
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/World.h"

namespace sb::test {

inline Vec2 Screen(HeadlessGame& g, Vec3 world) {
  return g.WorldToScreen(world);
}

inline void Press(HeadlessGame& g, Vec3 at) {
  g.w().input.PointerDown(Screen(g, at));
  g.Frames(1);
}
inline void MoveTo(HeadlessGame& g, Vec3 to) {
  g.w().input.PointerMove(Screen(g, to));
  g.Frames(1);
}
inline void Release(HeadlessGame& g, Vec3 at) {
  g.w().input.PointerUp(Screen(g, at));
  g.Frames(1);
}
// Press on `from`, move to `to` in `steps` frames, release there.
inline void DragWorld(HeadlessGame& g, Vec3 from, Vec3 to, int steps = 12) {
  g.Drag(Screen(g, from), Screen(g, to), steps);
}

}  // namespace sb::test
