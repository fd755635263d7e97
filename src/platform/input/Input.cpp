/*
 * Turns queued raw events into one consistent input state per frame. BeginFrame clears the
 * one-frame flags, ages the fingers, then replays events in order until one would contradict what
 * the frame already shows. That event and those behind it stay queued for later frames, so quick
 * input is spread out instead of lost. The touch list is rebuilt last from the tracked fingers.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace sb {

void Input::BeginFrame() {
  down_ = up_ = back_ = false;
  // Fingers that ended last frame leave; the rest start as stationary.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (auto& f : fingers_) {
    // Set before the replay, so deltaPosition covers all of this frame's moves together.
    f.last = f.pos;
    f.phase = TouchPhase::Stationary;
  }
  bool pointerChanged = false;  // one press or release of the pointer per frame
  auto find = [&](int id) {
    return std::find_if(fingers_.begin(), fingers_.end(),
                        [id](const Finger& f) { return f.id == id; });
  };
  auto pointerDown = [&](Vec2 p) {
    pointer_ = p;
    if (!held_) {
      held_ = down_ = true;
      pointerChanged = true;
    }
  };
  auto pointerUp = [&](Vec2 p) {
    pointer_ = p;
    if (held_) {
      held_ = false;
      up_ = true;
      pointerChanged = true;
    }
  };
  while (!queue_.empty()) {
    Raw r = queue_.front();
    bool stop = false;
    switch (r.kind) {
      case RawKind::PointerDown:
        if (pointerChanged) {
          stop = true;
          break;
        }
        pointerDown(r.pos);
        break;
      case RawKind::PointerMove:
        // Moves may follow a press in the same frame, but after a release they wait, so the
        // release position stays readable for that frame.
        if (!pointerChanged || held_)
          pointer_ = r.pos;
        else
          stop = true;
        break;
      case RawKind::PointerUp:
        if (pointerChanged) {
          stop = true;
          break;
        }
        pointerUp(r.pos);
        break;
      case RawKind::TouchDown: {
        if (find(r.finger) != fingers_.end()) {
          stop = true;
          break;
        }
        if (!held_ && !pointerChanged && pointerFinger_ < 0) {
          pointerFinger_ = r.finger;
          pointerDown(r.pos);
        }
        fingers_.push_back({r.finger, r.pos, r.pos, TouchPhase::Began, false});
        break;
      }
      case RawKind::TouchMove: {
        auto it = find(r.finger);
        if (it == fingers_.end()) break;
        if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
          stop = true;
          break;
        }
        it->pos = r.pos;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        if (r.finger == pointerFinger_) pointer_ = r.pos;
        break;
      }
      case RawKind::TouchUp:
      case RawKind::TouchCancel: {
        auto it = find(r.finger);
        if (it == fingers_.end()) break;
        // A finger that began (or whose pointer changed) this frame ends next frame.
        if (it->phase == TouchPhase::Began || (r.finger == pointerFinger_ && pointerChanged)) {
          stop = true;
          break;
        }
        // A cancel is queued without a real position, so the finger keeps its last one.
        if (r.kind == RawKind::TouchUp) it->pos = r.pos;
        it->phase = r.kind == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        if (r.finger == pointerFinger_) {
          pointerUp(it->pos);
          pointerFinger_ = -1;
        }
        break;
      }
      case RawKind::Back:
        back_ = true;
        break;
    }
    if (stop) break;
    queue_.pop_front();
  }
  touches_.clear();
  for (auto& f : fingers_) {
    // New fingers are appended, so this reports the one down longest; the others are still
    // tracked.
    if (!multiTouchEnabled && !touches_.empty()) break;
    touches_.push_back({f.id, f.phase, f.pos, f.pos - f.last});
  }
}

}  // namespace sb
