// Registers the level controller, its records and enums, the loading transition, the audio service
// and the result panels for scene files, named messages and the automation driver. Each name is the
// one the scene files write, odd spellings included: renaming one here would orphan it there.
#include "core/RegisterCoreTypes.h"

#include "core/ButtonsTweening.h"
#include "core/GameStatus.h"
#include "core/IdleHint.h"
#include "core/LevelsData.h"
#include "core/PlayTime.h"
#include "core/PopUpsTweenEffect.h"
#include "core/PopUpsTweening.h"
#include "core/RotatingBackground.h"
#include "core/SoundsLocation.h"
#include "core/SoundsManager.h"
#include "core/SpokenLine.h"
#include "core/StoryCard.h"
#include "core/TimeCount.h"
#include "core/gameManager.h"
#include "platform/data/Registry.h"

namespace sb {

namespace {

// Each Field ties a name to a data member and each Handler ties one to a method. The compiler
// checks the member but not the spelling of the string, so a mistyped name still builds. Names
// belong to their own type: "Loading" is a field of both gameManager and PopUpsTweening, and
// "Pause" is a GameStatus value, a SoundsLocation value and a gameManager handler.
void RegisterLevelController() {
  // Each name is paired with its enumerator rather than with a number, so reordering the enum
  // leaves the names right, while a new state needs its own entry here. PlayTimeClock depends on
  // this state: with an active gameManager it counts only during GamePlaying.
  RegisterEnum<GameStatus>("GameStatus", {{"Start", GameStatus::Start},
                                          {"GamePlaying", GameStatus::GamePlaying},
                                          {"Pause", GameStatus::Pause},
                                          {"GameOver", GameStatus::GameOver},
                                          {"LevelComplete", GameStatus::LevelComplete}});
  // No fields: the clock's one member is private, holds the seconds not yet stored, and is emptied
  // into the settings by Flush. There is nothing in it for a scene to author.
  Register<PlayTimeClock>("PlayTimeClock");
  // LevelsData is a plain struct and not a Component, hence RegisterRecord instead of Register.
  // All its members are listed, so a member added to the struct needs a line here before scene
  // files can name it. The struct's own defaults describe an untimed level with no root yet.
  RegisterRecord<LevelsData>("LevelsData")
      .Field("IfLevelConsistTime", &LevelsData::IfLevelConsistTime)
      .Field("LevelsTime", &LevelsData::LevelsTime)
      .Field("Levels", &LevelsData::Levels)
      .Field("LevelsPosition", &LevelsData::LevelsPosition)
      .Field("ClimateNum", &LevelsData::ClimateNum)
      .Field("Skill", &LevelsData::Skill);

  using G = gameManager;
  // Buttons name their handler as text, and ForEachButtonCalling compares that text exactly.
  // Changing a Handler string therefore affects the scene's bindings and also any C++ code that
  // searches for buttons by it; renaming the method behind the string affects neither. The static
  // gamePaused, which RunLoadingTransition reads, is not in this list, so registration gives it no
  // name. LoadingScreen and SetLoadingText are offered by name, but LoadingWait is not: in the
  // controllers' usual pattern LoadingScreen starts it as a coroutine.
  Register<G>("gameManager")
      .Field("gameStatus", &G::gameStatus)
      .Field("LevelNumber", &G::LevelNumber)
      .Field("AllLevelsData", &G::AllLevelsData)
      .Field("LevelParent", &G::LevelParent)
      .Field("IsGameStart", &G::IsGameStart)
      .Field("isGameOver", &G::isGameOver)
      .Field("IsCompleted", &G::IsCompleted)
      .Field("IsTimeOver", &G::IsTimeOver)
      .Field("isPuzzleMG", &G::isPuzzleMG)
      .Field("isCollectMG", &G::isCollectMG)
      .Field("isCatchMG", &G::isCatchMG)
      .Field("gameTime", &G::gameTime)
      .Field("minutes", &G::minutes)
      .Field("seconds", &G::seconds)
      // "miliseconds": kept as the scene files spell it.
      .Field("miliseconds", &G::miliseconds)
      .Field("gamePlayTime", &G::gamePlayTime)
      .Field("TimeUi", &G::TimeUi)
      .Field("hud", &G::hud)
      .Field("ControlHuds", &G::ControlHuds)
      .Field("Dialogs", &G::Dialogs)
      .Field("PopUpBG", &G::PopUpBG)
      .Field("PopUpBGPanel", &G::PopUpBGPanel)
      .Field("SettingsOpen", &G::SettingsOpen)
      .Field("ShowIndication", &G::ShowIndication)
      .Field("TrayHandIndication", &G::TrayHandIndication)
      .Field("SwipeHandIndication", &G::SwipeHandIndication)
      .Field("Story", &G::Story)
      .Field("StoryTxt", &G::StoryTxt)
      .Field("StoryKeys", &G::StoryKeys)
      .Field("textComp", &G::textComp)
      .Field("letterPause", &G::letterPause)
      .Field("objective_text", &G::objective_text)
      .Field("message", &G::message)
      .Field("isLevelCompButRetry", &G::isLevelCompButRetry)
      .Field("IsLastLevel", &G::IsLastLevel)
      .Field("RotatingBG", &G::RotatingBG)
      .Field("LevelCompleteStars", &G::LevelCompleteStars)
      .Field("GameCompleteStars", &G::GameCompleteStars)
      .Field("GameCompleteSound", &G::GameCompleteSound)
      .Field("LevelCompleteParticles", &G::LevelCompleteParticles)
      .Field("LevelFailedParticles", &G::LevelFailedParticles)
      .Field("TimeOverParticles", &G::TimeOverParticles)
      .Field("StarSound", &G::StarSound)
      .Field("PermissionForAd", &G::PermissionForAd)
      .Field("CheckInternet", &G::CheckInternet)
      .Field("youAreRewarded", &G::youAreRewarded)
      .Field("BreakCard", &G::BreakCard)
      .Field("Loading", &G::Loading)
      // "LoadingTitile": kept as the scene files spell it.
      .Field("LoadingTitile", &G::LoadingTitile)
      .Field("LoadingAd", &G::LoadingAd)
      .Field("LevelCountTxt", &G::LevelCountTxt)
      .Field("TimeOverSprite", &G::TimeOverSprite)
      // "GameOverTitile": kept as the scene files spell it.
      .Field("GameOverTitile", &G::GameOverTitile)
      .Field("speedMultiplier", &G::speedMultiplier)
      .Field("IsTimeLess", &G::IsTimeLess)
      .Field("FirstTimeOnLoad", &G::FirstTimeOnLoad)
      .Field("sound", &G::sound)
      .Field("StickersPanel", &G::StickersPanel)
      .Field("Gameplay_Instruction_Text", &G::Gameplay_Instruction_Text)
      .Field("timeAlarm", &G::timeAlarm)
      .Field("EnvContainer", &G::EnvContainer)
      .Field("ModeContainer", &G::ModeContainer)
      .Field("ModePositionContainer", &G::ModePositionContainer)
      .Field("WatchVideoBtn", &G::WatchVideoBtn)
      .Field("IsRewardedBtn", &G::IsRewardedBtn)
      .Handler("OK_Objective", &G::OK_Objective)
      .Handler("onControlsHud", &G::onControlsHud)
      .Handler("Pause", &G::Pause)
      .Handler("Resume", &G::Resume)
      .Handler("OnInitialStory", &G::OnInitialStory)
      .Handler("buttonClick", &G::buttonClick)
      .Handler("Setting", &G::Setting)
      .Handler("OpenUrl", &G::OpenUrl)
      .Handler("StartObjective", &G::StartObjective)
      .Handler("DisableCanvasComponents", &G::DisableCanvasComponents)
      .Handler("EnableCanvasComponents", &G::EnableCanvasComponents)
      .Handler("OnLevelComplete", &G::OnLevelComplete)
      .Handler("OnLevelFail", &G::OnLevelFail)
      .Handler("OnRevivePopup", &G::OnRevivePopup)
      .Handler("WatchVideo", &G::WatchVideo)
      .Handler("WatchVideo_yes", &G::WatchVideo_yes)
      .Handler("WatchVideo_No", &G::WatchVideo_No)
      // "RewardSuccessfull": kept as the scene files spell it.
      .Handler("RewardSuccessfull", &G::RewardSuccessfull)
      .Handler("AdReward", &G::AdReward)
      .Handler("RewardFailed", &G::RewardFailed)
      .Handler("Ok_CheckInternet", &G::Ok_CheckInternet)
      // "ok_RewardedPannel": kept as the scene files spell it.
      .Handler("ok_RewardedPannel", &G::ok_RewardedPannel)
      .Handler("Next", &G::Next)
      .Handler("Retry", &G::Retry)
      .Handler("Menu", &G::Menu)
      .Handler("GoToCatchObjectsMinigame", &G::GoToCatchObjectsMinigame)
      .Handler("GoToCollectItemsMinigame", &G::GoToCollectItemsMinigame)
      .Handler("GoToPuzzleMinigame", &G::GoToPuzzleMinigame)
      .Handler("BreakOver", &G::BreakOver)
      .Handler("StarsTweening", &G::StarsTweening)
      .Handler("GameCompleteStarsTweening", &G::GameCompleteStarsTweening)
      .Handler("StarPunch", &G::StarPunch)
      .Handler("LoadingScreen", &G::LoadingScreen)
      .Handler("SetLoadingText", &G::SetLoadingText);

  // LevelFail and TimeOver are TimeCount's own fields, separate from the LevelFailPanel and
  // TimeOverPanel that PopUpsTweening registers for sliding.
  Register<TimeCount>("TimeCount")
      .Field("timeRemaining", &TimeCount::timeRemaining)
      .Field("timerIsRunning", &TimeCount::timerIsRunning)
      .Field("LevelCompleteBool", &TimeCount::LevelCompleteBool)
      .Field("isadshowing", &TimeCount::isadshowing)
      .Field("showAdsText", &TimeCount::showAdsText)
      .Field("AdTimerText", &TimeCount::AdTimerText)
      .Field("AdTimerTextBG", &TimeCount::AdTimerTextBG)
      .Field("LevelFail", &TimeCount::LevelFail)
      .Field("TimeOver", &TimeCount::TimeOver)
      .Handler("ResetTimer", &TimeCount::ResetTimer);
}

// The enum and the component share some names, such as "GamePlayMusic" and "ButtonSound": in the
// enum they are values, in SoundsManager they are fields, so a rename of one must not be carried
// over to the other.
void RegisterAudio() {
  // "pickup" keeps its small first letter, unlike the other names here.
  RegisterEnum<SoundsLocation>("SoundsLocation",
                               {{"MainMenu", SoundsLocation::MainMenu},
                                {"GamePlayMusic", SoundsLocation::GamePlayMusic},
                                {"Pause", SoundsLocation::Pause},
                                {"LevelComplete", SoundsLocation::LevelComplete},
                                {"LevelFail", SoundsLocation::LevelFail},
                                {"pickup", SoundsLocation::pickup},
                                {"ButtonSound", SoundsLocation::ButtonSound},
                                // "PlayBtnSoun", "N_P_BtnSoun": kept as the scene files spell them.
                                {"PlayBtnSoun", SoundsLocation::PlayBtnSoun},
                                {"N_P_BtnSoun", SoundsLocation::N_P_BtnSoun},
                                {"Resume", SoundsLocation::Resume}});
  using S = SoundsManager;
  // "Play_Sound" is the one handler in these registrations whose name differs from its method: it
  // leads to Play_SoundSlot. Keep the string when renaming the method, and look for the slot when
  // tracing a scene's call. The menu's dimming panel, which the settings dialog hides on OK, has
  // no field here because it arrives through MenuBackdrop in the world's context.
  Register<S>("SoundsManager")
      .Field("Settings", &S::Settings)
      .Field("MainMenuMusic", &S::MainMenuMusic)
      .Field("GamePlayMusic", &S::GamePlayMusic)
      .Field("MusicSource", &S::MusicSource)
      .Field("ButtonSound", &S::ButtonSound)
      .Field("PlayButtonSound", &S::PlayButtonSound)
      .Field("Poppingsound", &S::Poppingsound)
      .Field("LevelComplete_DS", &S::LevelComplete_DS)
      .Field("LevelFail_DS", &S::LevelFail_DS)
      .Field("MusicToggle", &S::MusicToggle)
      .Field("SoundToggle", &S::SoundToggle)
      .Field("VibrationToggle", &S::VibrationToggle)
      .Handler("Play_Sound", &S::Play_SoundSlot)
      .Handler("OnMusicSource", &S::OnMusicSource)
      .Handler("MusicBehaviour", &S::MusicBehaviour)
      .Handler("SoundBehaviour", &S::SoundBehaviour)
      .Handler("VibrationBehaviour", &S::VibrationBehaviour)
      .Handler("SettingsPanel", &S::SettingsPanel)
      .Handler("SettingsPanelOk", &S::SettingsPanelOk)
      .Handler("MusicController", &S::MusicController)
      .Handler("SoundController", &S::SoundController)
      .Handler("VibrationController", &S::VibrationController)
      .Handler("PlayVibration", &S::PlayVibration);
}

// Besides the panels this takes in the story card, the spoken line, the idle hint and the turning
// background, so a component missing from the other two groups is to be found here.
void RegisterPanels() {
  using P = PopUpsTweening;
  // There are no handlers, as the component only holds handles that other code moves through its
  // instance. SlideTo passes over an empty handle without a word, so a panel that was never filled
  // in shows up as one that does not slide, not as an error.
  Register<P>("PopUpsTweening")
      .Field("LevelCompletePanel", &P::LevelCompletePanel)
      .Field("LevelFailPanel", &P::LevelFailPanel)
      .Field("TimeOverPanel", &P::TimeOverPanel)
      .Field("PausePanel", &P::PausePanel)
      .Field("LevelCompletewithPuzzle", &P::LevelCompletewithPuzzle)
      // "LevelCompletewithCollecObj": kept as the scene files spell it.
      .Field("LevelCompletewithCollecObj", &P::LevelCompletewithCollecObj)
      .Field("LevelCompletewithCatchObj", &P::LevelCompletewithCatchObj)
      .Field("Loading", &P::Loading)
      .Field("GameCompletePanel", &P::GameCompletePanel);
  // canvasgroup and panelRects are lists, but the fades use only their first entries; further ones
  // have no effect. The order of Btns is the order in which the buttons pop in. ButtonsPopIn has
  // no name here: PanelFadeIn starts it as a coroutine.
  Register<PopUpsTweenEffect>("PopUpsTweenEffect")
      .Field("fadetime", &PopUpsTweenEffect::fadetime)
      .Field("canvasgroup", &PopUpsTweenEffect::canvasgroup)
      .Field("panelRects", &PopUpsTweenEffect::panelRects)
      .Field("Btns", &PopUpsTweenEffect::Btns)
      .Handler("PanelFadeIn", &PopUpsTweenEffect::PanelFadeIn)
      .Handler("PanelFadeOut", &PopUpsTweenEffect::PanelFadeOut);
  Register<ButtonsTweening>("ButtonsTweening")
      .Field("items", &ButtonsTweening::items)
      .Field("fadetime", &ButtonsTweening::fadetime)
      .Handler("StartAnimations", &ButtonsTweening::StartAnimations);
  // The two names differ by one letter, so check that each string still matches its own member
  // after an edit.
  Register<StoryCard>("StoryCard")
      .Field("Pictures", &StoryCard::Pictures)
      .Field("Picture", &StoryCard::Picture);
  // IdleHint's StepLine refers to a component of this type, the fallback for a step whose object
  // has no line of its own.
  Register<SpokenLine>("SpokenLine")
      .Field("line", &SpokenLine::line)
      .Field("key", &SpokenLine::key)
      .Field("fromStory", &SpokenLine::fromStory)
      .Field("speakOnShow", &SpokenLine::speakOnShow)
      .Field("Voice", &SpokenLine::Voice)
      .Handler("Speak", &SpokenLine::Speak);
  // The first three fields are authored in the scene; the other four are run-time state,
  // registered so that scripts and the bot can read them by name. The idle timers, the last step
  // and the move itself are private and stay unregistered, so the current move is reached only
  // from C++, through move().
  Register<IdleHint>("IdleHint")
      .Field("Hand", &IdleHint::Hand)
      .Field("idleSeconds", &IdleHint::idleSeconds)
      .Field("StepLine", &IdleHint::StepLine)
      .Field("showing", &IdleHint::showing)
      .Field("hintsShown", &IdleHint::hintsShown)
      .Field("hintsInRow", &IdleHint::hintsInRow)
      .Field("pointingAt", &IdleHint::pointingAt);
  Register<RotatingBackground>("RotatingBackground")
      .Field("degreesPerSecond", &RotatingBackground::degreesPerSecond);
}

}  // namespace

// The three helpers have internal linkage, so this is the only way in from outside, and it has to
// run before a scene file naming these types is read. A new core component needs its header
// included above and a Register call in one of the helpers. LoadingStyle has no entry, since its
// variants are constants picked in C++, and neither has NextMoveSource, which is found by cast and
// not by name.
void RegisterCoreTypes() {
  RegisterLevelController();
  RegisterAudio();
  RegisterPanels();
}

}  // namespace sb
