#pragma once
// Every stored-settings key and scene name the game uses, in one place.
#include <string>

namespace sb::keys {

inline constexpr const char* FirstPlay = "FirstPlay";
inline constexpr const char* Level_Number = "Level_Number";
inline constexpr const char* Level_Completed = "Level_Completed";
inline constexpr const char* SceneNumber = "SceneNumber";
inline constexpr const char* FinishedGame = "FinishedGame";
inline constexpr const char* FirstTime = "FirstTime";
inline constexpr const char* Music = "Music";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* Privacy = "Privacy";
// Parents' corner.
inline constexpr const char* GentleMode = "GentleMode";      // 1: a wrong answer may be tried again
inline constexpr const char* BreakMinutes = "BreakMinutes";  // 0 (off), 15, 30 or 45
inline constexpr const char* PlaySeconds = "PlaySeconds";    // play time counted today
inline constexpr const char* PlayDay = "PlayDay";            // the day PlaySeconds counts
// Sticker album: how many stickers were kept so far; the newest has this number.
inline constexpr const char* StickerCount = "StickerCount";

// "levels_" + set + "_" + index: that level of that level-selection set is unlocked.
inline std::string LevelProgress(int set, int index) {
  return "levels_" + std::to_string(set) + "_" + std::to_string(index);
}

// Keys named after a level's root object ("Level9"), which stays the same when levels move.
// The number of the pick that kept sticker `sticker` of that level (0: not won yet).
inline std::string KeptSticker(const std::string& level, int sticker) {
  return "Sticker_" + level + "_" + std::to_string(sticker);
}
// How often the level was started, and 1 once it has been won.
inline std::string LevelPlayed(const std::string& level) {
  return "Played_" + level;
}
inline std::string LevelDone(const std::string& level) {
  return "Done_" + level;
}

}  // namespace sb::keys

namespace sb::scenes {

inline constexpr const char* MainMenu = "02MainMenu";
inline constexpr const char* Gameplay = "04Gameplay";
inline constexpr const char* GameplayAlt = "04GamePlay";  // the level selection's spelling
inline constexpr const char* Puzzle = "05Puzzle";
inline constexpr const char* CollectItems = "06CollectItems";
inline constexpr const char* ObjectsCatching = "07ObjectsCatching";
inline constexpr const char* ParentsCorner = "08ParentsCorner";
inline constexpr const char* StickerAlbum = "09StickerAlbum";

}  // namespace sb::scenes
