#pragma once
#include "app/Options.h"

namespace sb {

// `snackbox --headless --script FILE`: 0 when every expectation held, 1 when one failed, 2 on a
// script error.
int RunHeadless(const Options& o);

}  // namespace sb
