#pragma once
// The parents' corner ("08ParentsCorner"), reached from the menu through the grown-ups' gate:
// gentle mode, the play-time reminder, the sound switches, the language, the page of what the
// child has done and a start-again that asks twice. Every switch is a stored setting, read again
// on entry.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

class ParentsCorner : public Component {
 public:
  // --- authored in the scene ---
  Handle<Toggle> GentleToggle;
  Handle<Toggle> MusicToggle;
  Handle<Toggle> SoundToggle;
  Handle<Toggle> VibrationToggle;
  std::vector<Handle<GameObject>> BreakChoices;     // one button per choice of BreakValues
  std::vector<int> BreakValues;                     // minutes; 0 is off
  std::vector<Handle<GameObject>> LanguageChoices;  // one button per choice of LanguageValues
  std::vector<int> LanguageValues;                  // stored `Language`; 0 follows the device
  Color ChosenColor = Color::White();
  Color OtherColor = Color::White();
  Handle<GameObject> MainPage;
  Handle<GameObject> SkillsPage;
  Handle<GameObject> ConfirmDialog;

  void Start() override;
  void Update() override;

  void OnGentleChanged();
  void OnMusicChanged();
  void OnSoundChanged();
  void OnVibrationChanged();
  void ChooseBreak(int minutes);
  // Stored at once; the lines change at the next scene, so the corner stays readable in the
  // language the grown-up came in with while the chosen button lights up.
  void ChooseLanguage(int setting);
  void ShowSkills();
  void HideSkills();
  void StartAgain();
  void StartAgainYes();
  void StartAgainNo();
  void BackToMenu();
  // The ⬅️ and the back key: closes what is in front, else goes back to the menu.
  void Back();

 private:
  void Click();
  void ShowChosenBreak();
  void ShowChosenLanguage();
  void RefreshSkills();
};

}  // namespace sb
