#pragma once
// The fumbles of a small child: presses and drags anywhere, flicks, the back key, the pause
// button (the dialogs' strategy resumes), and doing nothing for a while.
#include "app/autoplay/BotView.h"
#include "app/autoplay/Gesture.h"

namespace sb {

Gesture ChildFumble(const BotView& view);

// Doing nothing for a little while (content busy animating, nothing to press).
Gesture Dawdle(const BotView& view, int minFrames, int maxFrames);

}  // namespace sb
