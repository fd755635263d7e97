#include "shell/ParentsCorner.h"

#include "core/SettingsKeys.h"
#include "core/SoundsManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/SetShown.h"
#include "platform/scene/World.h"
#include "platform/text/Languages.h"
#include "shell/LevelChip.h"

namespace sb {

namespace {

bool Shown(const Handle<GameObject>& o) {
  const GameObject* g = o.Get();
  return g && g->activeInHierarchy();
}

bool Offered(const std::vector<int>& values, int v) {
  for (int o : values)
    if (o == v) return true;
  return false;
}

// Lights the button of `chosen` among `buttons`, whose values are `values`.
void Light(const std::vector<Handle<GameObject>>& buttons, const std::vector<int>& values,
           int chosen, Color on, Color off) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    GameObject* b = buttons[i].Get();
    Image* img = b ? b->GetComponent<Image>() : nullptr;
    if (!img) continue;
    img->color = i < values.size() && values[i] == chosen ? on : off;
  }
}

bool IsOn(const Handle<Toggle>& t) {
  return t && t->isOn;
}

// Shows a stored on/off choice without raising the toggle's own handler.
void ShowStored(const Handle<Toggle>& t, const ISettings& s, const char* key) {
  if (Toggle* tg = t.Get()) tg->SetIsOnWithoutNotify(s.GetInt(key) == 1);
}

// The corner's sound switches go through the audio service's own, so that the music stops or
// the volume drops at once, exactly as from the settings card.
void SetThroughService(World& w, Handle<Toggle> SoundsManager::*serviceToggle, const char* key,
                       bool on) {
  if (SoundsManager* sm = SoundsManager::instance.Get())
    if (Toggle* t = (sm->*serviceToggle).Get()) {
      t->SetIsOnWithoutNotify(!on);
      t->SetIsOn(on);
      return;
    }
  w.settings().SetInt(key, on ? 1 : 0);
}

}  // namespace

void ParentsCorner::Start() {
  const ISettings& s = world().settings();
  ShowStored(GentleToggle, s, keys::GentleMode);
  ShowStored(MusicToggle, s, keys::Music);
  ShowStored(SoundToggle, s, keys::Sound);
  ShowStored(VibrationToggle, s, keys::Vibration);
  ShowChosenBreak();
  ShowChosenLanguage();
  SetShown(MainPage, true);
  SetShown(SkillsPage, false);
  SetShown(ConfirmDialog, false);
}

void ParentsCorner::Update() {
  if (world().input.backPressed()) Back();
}

void ParentsCorner::Back() {
  if (Shown(ConfirmDialog))
    StartAgainNo();
  else if (Shown(SkillsPage))
    HideSkills();
  else
    BackToMenu();
}

void ParentsCorner::OnGentleChanged() {
  world().settings().SetInt(keys::GentleMode, IsOn(GentleToggle) ? 1 : 0);
  Click();
}

void ParentsCorner::OnMusicChanged() {
  SetThroughService(world(), &SoundsManager::MusicToggle, keys::Music, IsOn(MusicToggle));
  Click();
}

void ParentsCorner::OnSoundChanged() {
  SetThroughService(world(), &SoundsManager::SoundToggle, keys::Sound, IsOn(SoundToggle));
  Click();
}

void ParentsCorner::OnVibrationChanged() {
  SetThroughService(world(), &SoundsManager::VibrationToggle, keys::Vibration,
                    IsOn(VibrationToggle));
  Click();
}

void ParentsCorner::ChooseBreak(int minutes) {
  if (!Offered(BreakValues, minutes)) return;
  world().settings().SetInt(keys::BreakMinutes, minutes);
  Click();
  ShowChosenBreak();
}

void ParentsCorner::ShowChosenBreak() {
  int stored = world().settings().GetInt(keys::BreakMinutes);
  // A value the corner does not offer shows as off, which is how the reminder treats it.
  if (!Offered(BreakValues, stored)) stored = 0;
  Light(BreakChoices, BreakValues, stored, ChosenColor, OtherColor);
}

void ParentsCorner::ChooseLanguage(int setting) {
  if (!Offered(LanguageValues, setting)) return;
  if (setting != kLanguageFollowsSystem && !LanguageBySetting(setting)) return;
  world().settings().SetInt(kLanguageKey, setting);
  Click();
  ShowChosenLanguage();
}

void ParentsCorner::ShowChosenLanguage() {
  int stored = world().settings().GetInt(kLanguageKey);
  // A damaged value follows the device, as the game reads it.
  if (!LanguageBySetting(stored) || !Offered(LanguageValues, stored))
    stored = kLanguageFollowsSystem;
  Light(LanguageChoices, LanguageValues, stored, ChosenColor, OtherColor);
}

void ParentsCorner::ShowSkills() {
  Click();
  RefreshSkills();
  SetShown(MainPage, false);
  SetShown(SkillsPage, true);
}

void ParentsCorner::HideSkills() {
  Click();
  SetShown(SkillsPage, false);
  SetShown(MainPage, true);
}

void ParentsCorner::RefreshSkills() {
  if (GameObject* page = SkillsPage.Get())
    for (LevelChip* chip : page->GetComponentsInChildren<LevelChip>(true)) chip->Refresh();
}

void ParentsCorner::StartAgain() {
  Click();
  SetShown(ConfirmDialog, true);
}

void ParentsCorner::StartAgainNo() {
  Click();
  SetShown(ConfirmDialog, false);
}

void ParentsCorner::StartAgainYes() {
  if (!Shown(ConfirmDialog)) return;  // only the second, explicit press clears anything
  ISettings& s = world().settings();
  int set = s.GetInt(keys::SceneNumber);
  std::vector<LevelChip*> chips;
  if (GameObject* page = SkillsPage.Get()) chips = page->GetComponentsInChildren<LevelChip>(true);
  for (size_t i = 0; i < chips.size(); ++i) {
    s.SetInt(keys::LevelProgress(set, static_cast<int>(i)), i == 0 ? 1 : 0);
    s.SetInt(keys::LevelDone(chips[i]->Level), 0);
    s.SetInt(keys::LevelPlayed(chips[i]->Level), 0);
  }
  // As on the very first visit: the first level, with the hand hints of a first play.
  s.SetInt(keys::Level_Number, 1);
  s.SetInt(keys::Level_Completed, 0);
  s.SetInt(keys::FinishedGame, 0);
  s.SetInt(keys::FirstPlay, 0);
  Click();
  SetShown(ConfirmDialog, false);
  RefreshSkills();
}

void ParentsCorner::BackToMenu() {
  Click();
  world().LoadScene(scenes::MainMenu);
}

void ParentsCorner::Click() {
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::ButtonSound);
}

}  // namespace sb
