#include "app/autoplay/MoveStrategy.h"

namespace sb {

Move TapMove(const BotView& view, const GameObject& target, Urgency urgency, std::string label,
             int settleFrames) {
  Move m;
  m.urgency = urgency;
  m.gesture.label = std::move(label);
  m.gesture.progress = true;
  m.gesture.Tap(view.ScreenOf(target), view.rng().Range(1, 4)).Wait(settleFrames);
  return m;
}

}  // namespace sb
