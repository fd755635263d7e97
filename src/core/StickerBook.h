#pragma once
// The stickers a child has won, kept in the stored settings so that the album can show them
// after the lid's dialog has closed and after a restart. A sticker is known by the level it was
// won on (its root's name) and its number among that level's lid stickers.
#include <string>

namespace sb {

class ISettings;

// Keeps a picked sticker; picking one already kept makes it the newest again.
void KeepSticker(ISettings& s, const std::string& level, int sticker);
// 0 when not won yet, else the number of the pick that kept it (larger is newer).
int StickerPick(const ISettings& s, const std::string& level, int sticker);
// The pick number of the newest sticker (0: the album is empty).
int NewestStickerPick(const ISettings& s);

}  // namespace sb
