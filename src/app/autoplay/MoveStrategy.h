#pragma once
// One kind of content the bot knows how to play: it looks at the components of its kind in the
// scene and proposes the moves that bring them on. Strategies know component types and handler
// names, never the names of objects, so new levels built from the same components need no change.
#include <memory>
#include <optional>
#include <vector>

#include "app/autoplay/BotView.h"
#include "app/autoplay/Gesture.h"
#include "core/NextMove.h"

namespace sb {

// Higher goes first: a dialog in front beats the level behind it.
enum class Urgency { Background = 0, Level = 10, Finish = 20, Dialog = 30 };

struct Move {
  Urgency urgency = Urgency::Level;
  Gesture gesture;
  const GameObject* presses = nullptr;  // what the finger presses first, when it is an object
};

class MoveStrategy {
 public:
  virtual ~MoveStrategy() = default;
  virtual const char* name() const = 0;
  // Adds the moves that would bring this kind of content on now (none when there is nothing to
  // do or the content is busy animating).
  virtual void Propose(const BotView& view, std::vector<Move>& out) = 0;
};

// The next moves that the shown components of type T give (the game's own knowledge).
template <class T>
std::vector<NextMove> AnswersOf(const BotView& view) {
  std::vector<NextMove> v;
  for (T* c : view.Shown<T>()) c->NextMoves(v);
  return v;
}

// A game's next move as a child makes it: a drop off by up to `aim` world units, a rub that
// wobbles, `settleFrames` after. None when the finger could not reach where it starts.
std::optional<Move> GestureFor(const BotView& view, const NextMove& m, Urgency urgency, float aim,
                               int settleFrames);

// Shared gesture makers.
Move TapMove(const BotView& view, const GameObject& target, Urgency urgency, std::string label,
             int settleFrames = 20);

}  // namespace sb
