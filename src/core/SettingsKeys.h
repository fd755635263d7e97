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

// "levels_" + set + "_" + index: that level of that level-selection set is unlocked.
inline std::string LevelProgress(int set, int index) {
  return "levels_" + std::to_string(set) + "_" + std::to_string(index);
}

}  // namespace sb::keys

namespace sb::scenes {

inline constexpr const char* MainMenu = "02MainMenu";
inline constexpr const char* Gameplay = "04Gameplay";
inline constexpr const char* GameplayAlt = "04GamePlay";  // the level selection's spelling
inline constexpr const char* Puzzle = "05Puzzle";
inline constexpr const char* CollectItems = "06CollectItems";
inline constexpr const char* ObjectsCatching = "07ObjectsCatching";

}  // namespace sb::scenes
