/*
 * Swaps in the sprite listed for the current LevelNumber when enabled; a missing or empty entry
 * leaves the image unchanged.
 */
#include "core/StoryCard.h"

#include "core/gameManager.h"
#include "platform/object/At.h"

namespace sb {

void StoryCard::OnEnable() {
  const gameManager* gm = gameManager::instance.Get();
  Image* img = Picture.Get();
  if (!gm || !img) return;
  if (const std::string* picture = At(Pictures, gm->LevelNumber); picture && !picture->empty())
    img->sprite = *picture;
}

}  // namespace sb
