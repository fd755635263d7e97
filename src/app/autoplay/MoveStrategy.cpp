/*
 * Turns a target object, or a NextMove from the game, into a Move with gesture, urgency and first
 * object pressed. Screen points are fixed when the move is built, so a target that shifts later is
 * not followed.
 */
#include "app/autoplay/MoveStrategy.h"

#include "platform/scene/World.h"

namespace sb {

// Does not test whether the target can be reached; callers do that first.
Move TapMove(const BotView& view, const GameObject& target, Urgency urgency, std::string label,
             int settleFrames) {
  Move m;
  m.urgency = urgency;
  m.gesture.label = std::move(label);
  m.gesture.progress = true;
  m.gesture.Tap(view.ScreenOf(target), view.rng().Range(1, 4)).Wait(settleFrames);
  m.presses = &target;
  return m;
}

std::optional<Move> GestureFor(const BotView& view, const NextMove& nm, Urgency urgency, float aim,
                               int settleFrames) {
  const GameObject* target = nm.target.Get();
  if (!target) return std::nullopt;
  // A rub without carry starts on its path, not at the target's centre, so a covered centre does
  // not rule it out.
  const bool rubbed = nm.kind == NextMove::Kind::Rub && !nm.carry;
  if (!rubbed && !view.Reachable(*target)) return std::nullopt;
  Move m;
  m.urgency = urgency;
  m.gesture.label = nm.label;
  m.gesture.progress = true;
  m.presses = target;
  BotRandom& rng = view.rng();
  switch (nm.kind) {
    case NextMove::Kind::Tap:
      return TapMove(view, *target, urgency, nm.label, settleFrames);
    case NextMove::Kind::Drag:
    case NextMove::Kind::Slide: {
      // With aim 0.25, a drop meant for x 2 lands between 1.75 and 2.25.
      Vec3 to = nm.to + Vec3{rng.Uniform(-aim, aim), rng.Uniform(-aim, aim), 0};
      m.gesture.Drag(view.ScreenOf(*target), view.WorldToScreen(to), rng.Range(10, 24))
          .Wait(settleFrames);
      return m;
    }
    case NextMove::Kind::Rub: {
      std::vector<Vec2> points;
      if (nm.carry) points.push_back(view.ScreenOf(*target));
      for (Vec3 p : nm.path) {
        p.x += rng.Uniform(-aim, aim);
        p.y += rng.Uniform(-aim, aim);
        Vec2 s = view.WorldToScreen(p);
        // A press there would land on the UI in front, not on what is rubbed.
        if (!view.world().UIHit(s)) points.push_back(s);
      }
      // A carried rub already holds its starting point, so it needs one path point besides; if UI
      // covers the whole path, no move is made.
      if (points.size() < (nm.carry ? 2u : 1u)) return std::nullopt;
      // Three points make two legs, so ten moves between press and release.
      m.gesture.Path(points, 5).Wait(settleFrames);
      return m;
    }
  }
  return std::nullopt;
}

}  // namespace sb
