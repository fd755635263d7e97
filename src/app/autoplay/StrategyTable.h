#pragma once
// Every move strategy of the bot, in one table. Content that lands later adds its line here.
#include <memory>
#include <vector>

#include "app/autoplay/MoveStrategy.h"

namespace sb {

std::vector<std::unique_ptr<MoveStrategy>> MakeStrategies();

}  // namespace sb
