/*
 * Offers the button that finishes the current level as a next move, a tap named "tick", but only
 * while play is on and LevelNumber lies inside the list.
 */
#include "core/gameManager.h"
#include "platform/object/GameObject.h"

namespace sb {

void gameManager::NextMoves(std::vector<NextMove>& out) const {
  if (gameStatus != GameStatus::GamePlaying || LevelNumber < 0 ||
      LevelNumber >= static_cast<int>(AllLevelsData.size()))
    return;
  if (const GameObject* level = AllLevelsData[static_cast<size_t>(LevelNumber)].Levels.Get())
    ForEachButtonCalling(*level, "OnLevelComplete", "gameManager",
                         [&](GameObject& b, const Binding&) { out.push_back(TapOn(b, "tick")); });
}

}  // namespace sb
