#pragma once
// Module input: raw pointer, touch and back-key events and each frame's input state. Includes math
// only.
//
// Pointer, touches and the back key. Backends (and tests) feed raw events at any time; the world
// turns them into this frame's state at the start of each frame, so a press and a release in the
// same frame are still seen as two frames' worth of state.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/math/Math.h"

namespace sb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels
  Vec2 deltaPosition;  // since the last frame
};

class Input {
 public:
  // --- what components read ---
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && down_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && up_; }
  Vec3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool backPressed() const { return back_; }  // this frame
  // With multi-touch off, only the first finger is reported.
  bool multiTouchEnabled = true;

  // --- what backends and tests feed ---
  void PointerDown(Vec2 screen) { queue_.push_back({RawKind::PointerDown, 0, screen}); }
  void PointerMove(Vec2 screen) { queue_.push_back({RawKind::PointerMove, 0, screen}); }
  void PointerUp(Vec2 screen) { queue_.push_back({RawKind::PointerUp, 0, screen}); }
  void TouchDown(int finger, Vec2 screen) {
    queue_.push_back({RawKind::TouchDown, finger, screen});
  }
  void TouchMove(int finger, Vec2 screen) {
    queue_.push_back({RawKind::TouchMove, finger, screen});
  }
  void TouchUp(int finger, Vec2 screen) { queue_.push_back({RawKind::TouchUp, finger, screen}); }
  void TouchCancel(int finger) { queue_.push_back({RawKind::TouchCancel, finger, {}}); }
  void PressBack() { queue_.push_back({RawKind::Back, 0, {}}); }

  // Called by the world once per frame.
  void BeginFrame();

 private:
  enum class RawKind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Back
  };
  struct Raw {
    RawKind kind;
    int finger;
    Vec2 pos;
  };
  struct Finger {
    int id;
    Vec2 pos, last;
    TouchPhase phase;
    bool endQueued;
  };
  std::deque<Raw> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 pointer_;
  bool down_ = false, held_ = false, up_ = false, back_ = false;
  int pointerFinger_ = -1;  // the finger that drives the pointer, -1 for the mouse
};

}  // namespace sb
