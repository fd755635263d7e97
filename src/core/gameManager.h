#pragma once
// The gameplay scene's level controller: picks the level from the stored progress, shows it,
// runs its countdown, pauses, shows the result dialogs, moves the progress on and leaves the
// scene through the loading transition.
#include <string>
#include <vector>

#include "core/GameStatus.h"
#include "core/LevelsData.h"
#include "core/NextMove.h"
#include "core/SceneExit.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/render/Effects.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

struct GamePausedFlag;
struct LevelChosenFlag;

class gameManager : public Component, public NextMoveSource, public SceneExit::Owner {
 public:
  // The registered controller; other components reach the level through it.
  static inline Instance<gameManager> instance;
  // The back key or pause button has been handled; survives scene loads for the whole run.
  static inline RunFlag<GamePausedFlag> gamePaused;
  // The level map stored the level to play: the next visit plays that one, even once the whole
  // game is finished (when it would otherwise pick one at random).
  static inline RunFlag<LevelChosenFlag> levelChosen;

  // The visit's state and the four flags scenes, scripts and the bot read beside it. SetStatus
  // is the one way to change them: the flags follow from the status (gameManager.cpp says how).
  GameStatus gameStatus = GameStatus::Start;
  bool IsGameStart = false;  // the level's clock may run
  bool isGameOver = false;   // the level was lost
  bool IsCompleted = false;  // the level was won
  bool IsTimeOver = false;   // lost to the clock

  int LevelNumber = 0;  // level index in play, 0-based
  std::vector<LevelsData> AllLevelsData;
  Handle<GameObject> LevelParent;

  bool isPuzzleMG = false;
  bool isCollectMG = false;
  bool isCatchMG = false;

  // Countdown.
  float gameTime = 0;
  float minutes = 0;
  float seconds = 0;
  float miliseconds = 0;
  Handle<Text> gamePlayTime;
  Handle<GameObject> TimeUi;

  // HUD and dialogs.
  Handle<GameObject> hud;
  std::vector<Handle<Canvas>> ControlHuds;
  std::vector<Handle<GameObject>> Dialogs;
  Handle<GameObject> PopUpBG;
  Handle<GameObject> PopUpBGPanel;

  // Hand hints of the machine levels.
  bool ShowIndication = false;
  Handle<GameObject> TrayHandIndication;
  Handle<GameObject> SwipeHandIndication;

  // Story panel.
  Handle<GameObject> Story;
  std::vector<std::string> StoryTxt;
  // The catalogue's key of each story line; StoryTxt keeps the English beside them.
  std::vector<std::string> StoryKeys;
  Handle<Text> textComp;
  float letterPause = 0.1f;
  std::string objective_text;
  std::string message;

  // The settings card is up over the level, which waits under it as under the pause dialog.
  bool SettingsOpen = false;

  // Results and progression.
  bool isLevelCompButRetry = false;
  bool IsLastLevel = false;
  // Index of the level whose completion finishes the main sequence.
  int LastLevelIndex() const;
  Handle<GameObject> RotatingBG;
  std::vector<Handle<GameObject>> LevelCompleteStars;
  std::vector<Handle<GameObject>> GameCompleteStars;
  std::vector<Handle<ParticleSystem>> LevelCompleteParticles;
  std::vector<Handle<ParticleSystem>> LevelFailedParticles;
  std::vector<Handle<ParticleSystem>> TimeOverParticles;
  Handle<AudioSource> StarSound;
  Handle<AudioSource> GameCompleteSound;  // the fanfare of the whole game won
  Handle<GameObject> PermissionForAd;
  Handle<GameObject> CheckInternet;
  Handle<GameObject> youAreRewarded;
  // The play-time reminder's card, shown at a level end instead of the result once the minutes
  // a grown-up chose have passed; its one button goes to the menu.
  Handle<GameObject> BreakCard;

  // Loading transition.
  Handle<GameObject> Loading;
  Handle<Image> LoadingTitile;
  std::string LoadingAd;  // title sprite used when the network is reachable

  // Authored but unused by the controller's logic.
  Handle<Text> LevelCountTxt;
  Handle<GameObject> TimeOverSprite;
  Handle<GameObject> GameOverTitile;
  float speedMultiplier = 1;
  bool IsTimeLess = false;
  bool FirstTimeOnLoad = false;
  Handle<AudioSource> sound;
  Handle<GameObject> StickersPanel;
  Handle<Text> Gameplay_Instruction_Text;
  Handle<AudioSource> timeAlarm;
  Handle<GameObject> EnvContainer;
  Handle<GameObject> ModeContainer;
  Handle<GameObject> ModePositionContainer;
  Handle<GameObject> WatchVideoBtn;
  bool IsRewardedBtn = false;

  void SetStatus(GameStatus status);
  // The countdown reached zero: the level is lost to the clock.
  void TimeRanOut();

  void Awake() override;
  void Start() override;
  void Update() override;
  // The tick that ends a lunch-box, toy or picture level, once it shows.
  void NextMoves(std::vector<NextMove>& out) const override;

  // Level start, countdown, pause.
  void OK_Objective();
  void GameTimer();
  void onControlsHud(bool IsActive);
  void Pause();
  void Resume();
  void OnInitialStory();
  // Level `level`'s story line in the run's language (empty beyond the list).
  std::string StoryLine(int level) const;
  Sequence TypeText();
  void buttonClick();
  void Setting();
  // The settings card's OK: the level carries on where the card stopped it.
  void SettingsClosed();
  void OpenUrl(std::string UrlToBeLoaded);
  void StartObjective();
  void DisableCanvasComponents();
  void EnableCanvasComponents();

  // Results.
  void OnLevelComplete();
  Sequence MissionCompleted();
  void OnLevelFail();
  Sequence MissionFailed();
  void OnRevivePopup();
  Sequence MissionRevive();

  // Rewarded-video dialogs.
  void WatchVideo();
  void WatchVideo_yes();
  void WatchVideo_No();
  void RewardSuccessfull();
  void AdReward();
  void RewardFailed();
  void Ok_CheckInternet();
  void ok_RewardedPannel();

  // Leaving the level.
  void Next();
  void Retry();
  void Menu();
  void GoToCatchObjectsMinigame();
  void GoToCollectItemsMinigame();
  void GoToPuzzleMinigame();
  void BreakOver();

  // Completion stars.
  Sequence StarsTweening();
  Sequence GameCompleteStarsTweening();
  void StarPunch();

  // Loading transition.
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

 private:
  bool StoryShown() const;
  void ShowGameComplete();
  bool BeginLeaving();
  // Leaves for a scene; when it cannot be loaded the level comes back as it was left.
  void Leave(std::string scene);
  void CameBack(bool wasPaused) override;
  void ShowCompletionDialog();
  // The break card in place of a result dialog, when a break is due; false otherwise.
  bool ShowBreakCardIfDue();
  void HideLevelCanvases();
  void AdvanceProgress();
  void RestoreProgress();
  void MoveProgress(int step);
  void OnCompletionArrived(int dialog, bool stars);
  void OnFailureArrived(int dialog, bool timeOver);
  GameObject* DialogAt(int i) const;
  Sequence StarsOf(std::vector<Handle<GameObject>> stars);
  bool progressRestored_ = false;
  // What the flags derive from besides the status: the story card holds the clock until go,
  // and a level can be lost to the clock.
  bool storyHolds_ = false;
  bool timeRanOut_ = false;
  void DeriveFlags();
  SceneExit exit_;
};

}  // namespace sb
