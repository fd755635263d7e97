#pragma once
// What the parents' corner tells about each level: how often it was started and whether it has
// been won. Kept under the level's root name, so a level keeps its record when the order of the
// sequence changes.
#include <string>

namespace sb {

class ISettings;

void CountLevelPlayed(ISettings& s, const std::string& level);
void MarkLevelDone(ISettings& s, const std::string& level);
int TimesPlayed(const ISettings& s, const std::string& level);
bool LevelDone(const ISettings& s, const std::string& level);

}  // namespace sb
