#pragma once
// The next right move of a task, as a finger would make it. Each level component answers for
// its own task; the idle hint's hand shows the answer to a child who waits, and the
// level-solving bot plays from the same answers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;
class World;
struct Binding;

struct NextMove {
  enum class Kind {
    Tap,    // press and let go on `target`
    Drag,   // carry `target` to `to`
    Rub,    // pass over `path`, carrying `target` or rubbing it (`carry`)
    Slide,  // hold `target` and move it sideways to `to`
  };
  Kind kind = Kind::Tap;
  Handle<GameObject> target;  // what the finger presses, or what a rub works on
  bool carry = false;         // a rub that carries `target` (a cloth) rather than rubbing it
  Vec3 to{};                  // world point where a drag or slide ends
  std::vector<Vec3> path;     // world points a rub passes over, in order
  std::string label;          // what the move does, for reports
};

// Implemented by the components that know a task's next move (beside Component, so that the
// hint and the bot find them among an object's components).
class NextMoveSource {
 public:
  virtual ~NextMoveSource() = default;
  // Adds the moves that bring the task on now; none while it waits for nothing or is busy.
  virtual void NextMoves(std::vector<NextMove>& out) const = 0;
};

// Makers for the common shapes.
NextMove TapOn(const GameObject& o, std::string label);
NextMove DragTo(const GameObject& o, Vec3 to, std::string label);
// The object is shown and its 2D collider takes presses.
bool TakesPresses(const GameObject& o);
// Shown, enabled, interactable buttons at or below `root` whose click calls `handler` (of
// `component` unless it is empty), with the binding that does.
void ForEachButtonCalling(const GameObject& root, std::string_view handler,
                          std::string_view component,
                          const std::function<void(GameObject&, const Binding&)>& fn);

// Every shown object, parents first; a hidden object's subtree is skipped whole (most of the
// gameplay scene is levels not in play).
void ForEachShownObject(const World& w, const std::function<void(GameObject&)>& fn);

// The answers of every enabled source on a shown object, in hierarchy order.
void CollectNextMoves(const World& w, std::vector<NextMove>& out);

// Where a finger touches the object, in design screen units (origin bottom left): a UI element
// by its rect's centre, a scene object through the camera.
Vec2 FingerPoint(const World& w, const GameObject& o);
// The object's extent on screen, in design units (its rect, its collider or nothing).
Rect ScreenExtent(const World& w, const GameObject& o);
// A press at `screen` would land on the object: for UI on it or one of its children, for
// scene objects on its collider with no UI in front.
bool FingerReaches(const World& w, const GameObject& o, Vec2 screen);

}  // namespace sb
