// Registers the splash, the main menu, the level selection, the level map and the camera for scene
// files, named messages and the automation driver. Each name is the one the scene files write, odd
// spellings included: renaming one here would orphan it there.
#include "shell/RegisterShellTypes.h"

#include "platform/data/Registry.h"
#include "platform/ui/ParentalGate.h"
#include "shell/AlbumSlot.h"
#include "shell/CameraControllerIndependentScript.h"
#include "shell/LanguageName.h"
#include "shell/LevelChip.h"
#include "shell/LevelMapFocus.h"
#include "shell/MainMenuController.h"
#include "shell/MapPanLayer.h"
#include "shell/MenuTweening.h"
#include "shell/ParentsCorner.h"
#include "shell/Splash.h"
#include "shell/StickerAlbum.h"
#include "shell/levelManager.h"

namespace sb {

// Each Register call binds a class to a name, and the Field and Handler calls chained to it bind
// further names to members of that class. The compiler checks the member pointers but not the
// strings: a renamed member breaks the build here, while a mistyped string still compiles. A
// member left out of its chain can still be used from C++ but has no name here, so a new field or
// handler needs its own line.
void RegisterShellTypes() {
  using C = CameraControllerIndependentScript;
  Register<C>("CameraControllerIndependentScript")
      .Field("bgObject", &C::bgObject)
      .Field("minimum_CameraX", &C::minimum_CameraX)
      .Field("maximum_CameraX", &C::maximum_CameraX)
      .Field("minimum_CameraY", &C::minimum_CameraY)
      .Field("maximum_CameraY", &C::maximum_CameraY)
      .Field("TouchStartingPosition", &C::TouchStartingPosition)
      .Field("currentTouchPosition", &C::currentTouchPosition)
      // "CameraStartingPostion": kept as the scene files spell it.
      .Field("CameraStartingPostion", &C::CameraStartingPostion)
      .Field("onTouchMove", &C::onTouchMove)
      .Handler("SetCameraRelatedSettings", &C::SetCameraRelatedSettings)
      .Handler("OnTouchEnded", &C::OnTouchEnded);
  // The class declares no data members, so there is nothing to list as a field. Its Start and
  // LateUpdate both run the private Follow, and pixelsPerUnit and MapPointOf get no name, which
  // leaves them as calls from C++.
  Register<MapPanLayer>("MapPanLayer");
  Register<LevelMapFocus>("LevelMapFocus")
      .Field("levels", &LevelMapFocus::levels)
      .Field("layer", &LevelMapFocus::layer)
      .Field("cameraController", &LevelMapFocus::cameraController);

  // StickerAlbum holds no list of slots: it collects them from under each of its pages with
  // GetComponentsInChildren, so the place of a slot in the object tree decides which page it
  // counts for. The Refresh and newest calls the album makes on a slot are direct C++ calls and
  // have no name here.
  Register<AlbumSlot>("AlbumSlot")
      .Field("Level", &AlbumSlot::Level)
      .Field("Sticker", &AlbumSlot::Sticker)
      .Field("Picture", &AlbumSlot::Picture)
      .Field("Sparkle", &AlbumSlot::Sparkle);
  // Only the public members are named. The page shown, the number won and the press being tracked
  // are private state that the album works out while it runs. ShowPage takes a page index counted
  // from 0 and clamps it: with five pages, 9 shows index 4 and -1 shows index 0. NextPage and
  // PreviousPage instead do nothing at either end.
  Register<StickerAlbum>("StickerAlbum")
      .Field("Pages", &StickerAlbum::Pages)
      .Field("PreviousButton", &StickerAlbum::PreviousButton)
      .Field("NextButton", &StickerAlbum::NextButton)
      .Field("EmptyCard", &StickerAlbum::EmptyCard)
      .Field("swipeDistance", &StickerAlbum::swipeDistance)
      .Handler("NextPage", &StickerAlbum::NextPage)
      .Handler("PreviousPage", &StickerAlbum::PreviousPage)
      .Handler("ShowPage", &StickerAlbum::ShowPage)
      .Handler("BackToMenu", &StickerAlbum::BackToMenu);

  Register<LanguageName>("LanguageName")
      .Field("Language", &LanguageName::Language)
      .Field("Code", &LanguageName::Code);
  // Level is more than a label: StartAgainYes in ParentsCorner clears the done and played records
  // under this number. It clears the unlocking progress by the position of the chip among those
  // found on the skills page, so both the value and the order of the chips matter.
  Register<LevelChip>("LevelChip")
      .Field("Level", &LevelChip::Level)
      .Field("DoneMark", &LevelChip::DoneMark)
      .Field("TimesPlayed", &LevelChip::TimesPlayed)
      .Field("countKey", &LevelChip::countKey);
  using P = ParentsCorner;
  // BreakChoices pairs with BreakValues by index, and LanguageChoices with LanguageValues. With
  // break values 0, 20 and 30 and a stored 30, the button at index 2 gets ChosenColor and the
  // others OtherColor; a button beyond the end of its values also gets OtherColor. ChooseBreak and
  // ChooseLanguage ignore a number that is not in their list. The four On...Changed handlers take
  // no argument and read the state from their toggle, so the toggle has to change first.
  // StartAgainYes does nothing unless ConfirmDialog is showing, which StartAgain brings about.
  Register<P>("ParentsCorner")
      .Field("GentleToggle", &P::GentleToggle)
      .Field("MusicToggle", &P::MusicToggle)
      .Field("SoundToggle", &P::SoundToggle)
      .Field("VibrationToggle", &P::VibrationToggle)
      .Field("BreakChoices", &P::BreakChoices)
      .Field("BreakValues", &P::BreakValues)
      .Field("LanguageChoices", &P::LanguageChoices)
      .Field("LanguageValues", &P::LanguageValues)
      .Field("ChosenColor", &P::ChosenColor)
      .Field("OtherColor", &P::OtherColor)
      .Field("MainPage", &P::MainPage)
      .Field("SkillsPage", &P::SkillsPage)
      .Field("ConfirmDialog", &P::ConfirmDialog)
      .Handler("OnGentleChanged", &P::OnGentleChanged)
      .Handler("OnMusicChanged", &P::OnMusicChanged)
      .Handler("OnSoundChanged", &P::OnSoundChanged)
      .Handler("OnVibrationChanged", &P::OnVibrationChanged)
      .Handler("ChooseBreak", &P::ChooseBreak)
      .Handler("ChooseLanguage", &P::ChooseLanguage)
      .Handler("ShowSkills", &P::ShowSkills)
      .Handler("HideSkills", &P::HideSkills)
      .Handler("StartAgain", &P::StartAgain)
      .Handler("StartAgainYes", &P::StartAgainYes)
      .Handler("StartAgainNo", &P::StartAgainNo)
      .Handler("BackToMenu", &P::BackToMenu)
      .Handler("Back", &P::Back);

  // Start overwrites LoadingTime, sound and objective_text, so values given to these three before
  // it runs are lost, while LoadingBar, SceneTime and letterPause keep theirs. At 0.2 per second a
  // bar would need 5 s to fill, and LoadMainMenu asks for the next scene after 4 s, when the bars
  // stand at about 0.8. TypeText copies objective_text into message, so a text put into message
  // beforehand is replaced.
  Register<Splash>("Splash")
      .Field("LoadingBar", &Splash::LoadingBar)
      .Field("LoadingTime", &Splash::LoadingTime)
      .Field("SceneTime", &Splash::SceneTime)
      .Field("letterPause", &Splash::letterPause)
      .Field("sound", &Splash::sound)
      .Field("objective_text", &Splash::objective_text)
      .Field("message", &Splash::message)
      .Handler("LoadMainMenu", &Splash::LoadMainMenu)
      .Handler("SceneToLoad", &Splash::SceneToLoad)
      .Handler("NextScene", &Splash::NextScene)
      .Handler("TypeText", &Splash::TypeText);

  // The entries of canvasgroup and panelRects have to follow the order rate us, privacy, exit,
  // settings, because the flag that is set becomes the index into both. ButtonsPopIn has no name
  // here and is started by PanelFadeIn. One fadetime sets the length of the fade, of the slide and
  // of each button's pop.
  Register<MenuTweening>("MenuTweening")
      .Field("fadetime", &MenuTweening::fadetime)
      .Field("canvasgroup", &MenuTweening::canvasgroup)
      .Field("panelRects", &MenuTweening::panelRects)
      .Field("RateBtns", &MenuTweening::RateBtns)
      .Field("PrivacyBtns", &MenuTweening::PrivacyBtns)
      .Field("ExitBtns", &MenuTweening::ExitBtns)
      .Field("SettingBtns", &MenuTweening::SettingBtns)
      .Field("isRateUs", &MenuTweening::isRateUs)
      .Field("isPrivacy", &MenuTweening::isPrivacy)
      .Field("isExit", &MenuTweening::isExit)
      .Field("isSetting", &MenuTweening::isSetting)
      .Handler("PanelFadeIn", &MenuTweening::PanelFadeIn)
      .Handler("PanelFadeOut", &MenuTweening::PanelFadeOut);

  using M = MainMenuController;
  // LoadingScreen, LoadingWait and SetLoadingText are named again for levelManager below. Each
  // name belongs to the class whose chain it stands in, so the two sets do not share code through
  // their names. The title field differs, though: LoadingText here, LoadingTitile there.
  Register<M>("MainMenuController")
      .Field("ExitPanel", &M::ExitPanel)
      .Field("PrivacyPanel", &M::PrivacyPanel)
      .Field("SettingsPanel", &M::SettingsPanel)
      .Field("RateUsPanel", &M::RateUsPanel)
      .Field("BlackPanel", &M::BlackPanel)
      .Field("MainMenu", &M::MainMenu)
      .Field("MinigamesButton", &M::MinigamesButton)
      .Field("MinigamesUp", &M::MinigamesUp)
      .Field("MinigamesDown", &M::MinigamesDown)
      .Field("isOpened", &M::isOpened)
      .Field("isback", &M::isback)
      .Field("Isprivacy", &M::Isprivacy)
      .Field("speedMultiplier", &M::speedMultiplier)
      .Field("Loading", &M::Loading)
      .Field("LoadingText", &M::LoadingText)
      .Field("LoadingAd", &M::LoadingAd)
      .Handler("buttonClick", &M::buttonClick)
      .Handler("OnMainMenu", &M::OnMainMenu)
      .Handler("OnPrivacyPanel", &M::OnPrivacyPanel)
      .Handler("PlayBtn", &M::PlayBtn)
      .Handler("PuzzleGameClicked", &M::PuzzleGameClicked)
      .Handler("CollectObjectsGameClicked", &M::CollectObjectsGameClicked)
      .Handler("CatchObjectsClicked", &M::CatchObjectsClicked)
      .Handler("MinigamesClicked", &M::MinigamesClicked)
      .Handler("StickerAlbumClicked", &M::StickerAlbumClicked)
      .Handler("ParentsCornerClicked", &M::ParentsCornerClicked)
      .Handler("mainToPrivacyNext", &M::mainToPrivacyNext)
      .Handler("PolicyAccept", &M::PolicyAccept)
      .Handler("OpenPrivacyUrl", &M::OpenPrivacyUrl)
      .Handler("PrivacyToMainBack", &M::PrivacyToMainBack)
      .Handler("PolicyDecline", &M::PolicyDecline)
      .Handler("OnRateUsClicked", &M::OnRateUsClicked)
      .Handler("RateUs", &M::RateUs)
      .Handler("RateUs_No", &M::RateUs_No)
      .Handler("MainToSettings", &M::MainToSettings)
      // "Settongs_ok": kept as the scene files spell it.
      .Handler("Settongs_ok", &M::Settongs_ok)
      .Handler("OnExit", &M::OnExit)
      .Handler("ExitYes", &M::ExitYes)
      .Handler("ExitNo", &M::ExitNo)
      .Handler("LoadingScreen", &M::LoadingScreen)
      .Handler("LoadingWait", &M::LoadingWait)
      .Handler("SetLoadingText", &M::SetLoadingText);

  // Gives the values of levelManager's gamePlayScenes field their names. Single makes it use the
  // first button container, Multiple the one at the index of the stored set. A new enumerator
  // needs a pair here as well, or it has no name.
  RegisterEnum<GamePlayScenes>("GamePlayScenes", {{"Single", GamePlayScenes::Single},
                                                  {"Multiple", GamePlayScenes::Multiple}});
  // levelButton is rebuilt from the children of the container in Start, so what it held before
  // does not last. LevelContainer is replaced too when the mode finds a container in
  // LevelBtnsContainer, and otherwise keeps its value as the fallback. levelSetting takes the
  // level number to store, and LoadingScreen and LoadingWait take a scene name and a time in that
  // order.
  Register<levelManager>("levelManager")
      .Field("gamePlayScenes", &levelManager::gamePlayScenes)
      .Field("LevelBtnsContainer", &levelManager::LevelBtnsContainer)
      .Field("LevelContainer", &levelManager::LevelContainer)
      .Field("levelButton", &levelManager::levelButton)
      .Field("Loading", &levelManager::Loading)
      // "LoadingTitile": kept as the scene files spell it.
      .Field("LoadingTitile", &levelManager::LoadingTitile)
      .Field("LoadingAd", &levelManager::LoadingAd)
      .Handler("OnContainerSelect", &levelManager::OnContainerSelect)
      .Handler("LevelsUnlocking", &levelManager::LevelsUnlocking)
      .Handler("levelSetting", &levelManager::levelSetting)
      .Handler("NextSceneBtn", &levelManager::NextSceneBtn)
      .Handler("BackSceneBtn", &levelManager::BackSceneBtn)
      .Handler("OnBtnClick", &levelManager::OnBtnClick)
      .Handler("LoadingScreen", &levelManager::LoadingScreen)
      .Handler("LoadingWait", &levelManager::LoadingWait)
      .Handler("SetLoadingText", &levelManager::SetLoadingText);

  // The grown-ups' gate builds its panel in code; registering it lets the automation driver
  // read and press it like any other component.
  Register<ParentalGatePanel>("ParentalGatePanel")
      .Field("first", &ParentalGatePanel::first)
      .Field("second", &ParentalGatePanel::second)
      .Field("typed", &ParentalGatePanel::typed)
      .Field("wrongAnswers", &ParentalGatePanel::wrongAnswers)
      .Handler("Digit", &ParentalGatePanel::Digit)
      .Handler("Erase", &ParentalGatePanel::Erase)
      .Handler("Submit", &ParentalGatePanel::Submit)
      .Handler("Cancel", &ParentalGatePanel::Cancel);
}

}  // namespace sb
