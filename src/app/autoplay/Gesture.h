#pragma once
// What a finger does, step by step: each step feeds one raw input event (or none) and then lets
// the game run a number of frames.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace sb {

struct InputStep {
  enum class Kind { Down, Move, Up, Back, Wait };
  Kind kind = Kind::Wait;
  Vec2 screen{};
  int frames = 1;  // frames run after the event
};

struct Gesture {
  std::string label;  // what the move is meant to do, for reports
  std::vector<InputStep> steps;
  bool progress = false;  // a move that should bring the level on (not a child's fumble)
  // A game the child keeps at without a break (the catch game's basket): fumbles between such
  // moves are rarer, since every pause there costs a life.
  bool steady = false;

  bool empty() const { return steps.empty(); }
  int frames() const {
    int n = 0;
    for (auto& s : steps) n += s.frames;
    return n;
  }

  Gesture& Press(Vec2 p) { return Add(InputStep::Kind::Down, p, 1); }
  Gesture& MoveTo(Vec2 p) { return Add(InputStep::Kind::Move, p, 1); }
  Gesture& Release(Vec2 p) { return Add(InputStep::Kind::Up, p, 1); }
  Gesture& Back() { return Add(InputStep::Kind::Back, {}, 1); }
  Gesture& Wait(int frames) {
    if (frames > 0) Add(InputStep::Kind::Wait, {}, frames);
    return *this;
  }
  // Press, hold for `hold` frames, release.
  Gesture& Tap(Vec2 p, int hold = 1) {
    Press(p);
    if (hold > 1) steps.back().frames = hold;
    return Release(p);
  }
  // Press at `from`, glide to `to` in `frames` moves, release there.
  Gesture& Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (float(i) / float(frames)));
    return Release(to);
  }
  // Through every point in turn, `perLeg` moves between neighbours.
  Gesture& Path(const std::vector<Vec2>& points, int perLeg) {
    if (points.empty()) return *this;
    Press(points.front());
    for (size_t k = 1; k < points.size(); ++k)
      for (int i = 1; i <= perLeg; ++i)
        MoveTo(points[k - 1] + (points[k] - points[k - 1]) * (float(i) / float(perLeg)));
    return Release(points.back());
  }

 private:
  Gesture& Add(InputStep::Kind k, Vec2 p, int frames) {
    steps.push_back({k, p, frames});
    return *this;
  }
};

}  // namespace sb
