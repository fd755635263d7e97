/*
 * Answers the sound, pause and level-name questions from current state on each call, caching
 * nothing.
 */
#include "levels/lunchbox/LunchboxCommon.h"

#include <cctype>

#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

bool SoundOn(const World& w) {
  return w.settings().GetInt(keys::Sound) == 1;
}

bool GamePaused() {
  return gameManager::gamePaused;
}

std::string LevelNameOf(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    const std::string& n = p->name;
    // The length test guarantees that n[5] exists: "Level12" matches, while "Level" is too short
    // and "LevelHandler" has no digit there.
    if (n.size() > 5 && n.compare(0, 5, "Level") == 0 &&
        std::isdigit(static_cast<unsigned char>(n[5])))
      return n;
  }
  return o.Path();
}

}  // namespace sb
