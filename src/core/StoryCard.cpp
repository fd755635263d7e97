#include "core/StoryCard.h"

#include "core/gameManager.h"

namespace sb {

void StoryCard::OnEnable() {
  const gameManager* gm = gameManager::instance.Get();
  Image* img = Picture.Get();
  if (!gm || !img) return;
  int i = gm->LevelNumber;
  if (i >= 0 && i < static_cast<int>(Pictures.size()) && !Pictures[static_cast<size_t>(i)].empty())
    img->sprite = Pictures[static_cast<size_t>(i)];
}

}  // namespace sb
