#pragma once
#include "app/Options.h"

namespace sb {

// `snackbox --headless --autoplay`: the level-solving bot over a fresh headless game. Exits 0
// when the route was played through, 1 when the bot got stuck, 2 when it could not start.
int RunAutoplay(const Options& o);

}  // namespace sb
