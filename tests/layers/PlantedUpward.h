#pragma once
// Not built: the include check reads this as a file of core/ and must refuse the include.
#include "core/gameManager.h"
#include "shell/MainMenuController.h"
