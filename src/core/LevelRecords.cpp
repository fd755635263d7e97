/*
 * Stores a play count and a won mark per level as integers in the settings; writers and readers
 * meet only through the shared keys.
 */
#include "core/LevelRecords.h"

#include <climits>

#include "core/SettingsKeys.h"
#include "platform/services/Settings.h"

namespace sb {

void CountLevelPlayed(ISettings& s, const std::string& level) {
  int n = TimesPlayed(s, level);
  // At INT_MAX the count stays put, since adding one would overflow.
  if (n < INT_MAX) s.SetInt(keys::LevelPlayed(level), n + 1);
}

void MarkLevelDone(ISettings& s, const std::string& level) {
  s.SetInt(keys::LevelDone(level), 1);
}

int TimesPlayed(const ISettings& s, const std::string& level) {
  int n = s.GetInt(keys::LevelPlayed(level));
  // A stored -3 reads as 0, so the next play stores 1.
  return n > 0 ? n : 0;
}

bool LevelDone(const ISettings& s, const std::string& level) {
  return s.GetInt(keys::LevelDone(level)) == 1;
}

}  // namespace sb
