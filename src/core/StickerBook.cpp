/*
 * One running counter numbers the picks, and each sticker stores the number of its latest pick, so
 * comparing numbers gives the order.
 */
#include "core/StickerBook.h"

#include "core/SettingsKeys.h"
#include "platform/services/Settings.h"

namespace sb {

void KeepSticker(ISettings& s, const std::string& level, int sticker) {
  if (sticker < 0) return;
  int pick = s.GetInt(keys::StickerCount);
  if (pick < 0) pick = 0;  // a damaged count starts over rather than hiding every sticker
  // With a stored count of 4, the counter and this sticker both become 5.
  ++pick;
  s.SetInt(keys::StickerCount, pick);
  s.SetInt(keys::KeptSticker(level, sticker), pick);
}

int StickerPick(const ISettings& s, const std::string& level, int sticker) {
  int pick = s.GetInt(keys::KeptSticker(level, sticker));
  return pick > 0 ? pick : 0;
}

int NewestStickerPick(const ISettings& s) {
  int pick = s.GetInt(keys::StickerCount);
  return pick > 0 ? pick : 0;
}

}  // namespace sb
