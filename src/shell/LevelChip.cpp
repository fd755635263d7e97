/*
 * Refresh copies a level's stored win and play count into its tick and label; without a count key
 * the label shows the bare number.
 */
#include "shell/LevelChip.h"

#include "core/LevelRecords.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

void LevelChip::Refresh() {
  const ISettings& s = world().settings();
  if (GameObject* mark = DoneMark.Get()) mark->SetActive(LevelDone(s, Level));
  // The sb:: is needed: inside the class, the handle TimesPlayed hides the function of that name.
  const int played = sb::TimesPlayed(s, Level);
  if (Text* t = TimesPlayed.Get())
    t->text = countKey.empty() ? std::to_string(played)
                               : world().CountLine(countKey, played, std::to_string(played));
}

}  // namespace sb
