// The first half of the level controller: level choice, start, countdown, pause and story.
#include "core/gameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/LevelRecords.h"
#include "core/SettingsKeys.h"
#include "core/SoundsManager.h"
#include "core/Utf8.h"
#include "platform/object/At.h"
#include "platform/object/SetShown.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

void EnableImage(const Handle<GameObject>& o, bool on) {
  if (GameObject* g = o.Get())
    if (auto* img = g->GetComponent<Image>()) img->SetEnabled(on);
}

std::string TwoDigits(float v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld", std::lround(v));
  return buf;
}

}  // namespace

// --- level choice and start ---------------------------------------------------------------

int gameManager::LastLevelIndex() const {
  // The sequence ends with its last authored level; a scene without a list keeps the ten-level
  // sequence the stored progress was first written for.
  return AllLevelsData.empty() ? 9 : static_cast<int>(AllLevelsData.size()) - 1;
}

// The status changes here only; the flags change in DeriveFlags only. They derive so that they read
// as they always have: scenes, the driver scripts and the bot's reports pin them.
// - IsCompleted and isGameOver: the level was won or lost (a level ends once, and for good).
// - IsTimeOver: lost because the clock ran out.
// - IsGameStart: the level's clock may run. Play starting (or going on after a pause, the
//   settings card or go on the story card) sets it; a pause, the story card and the clock
//   running out clear it. Winning, or losing to a wrong answer, leave it as it was when play
//   ended: true, unless the story card was up. Its two readers (the countdown and the idle
//   hint) also ask for GamePlaying, so after the end it shows only in `dump`.
void gameManager::SetStatus(GameStatus status) {
  gameStatus = status;
  if (status == GameStatus::GamePlaying) storyHolds_ = false;
  DeriveFlags();
}

void gameManager::DeriveFlags() {
  IsCompleted = gameStatus == GameStatus::LevelComplete;
  isGameOver = gameStatus == GameStatus::GameOver;
  IsTimeOver = isGameOver && timeRanOut_;
  const bool played = gameStatus == GameStatus::GamePlaying || IsCompleted || isGameOver;
  IsGameStart = played && !storyHolds_ && !IsTimeOver;
}

void gameManager::TimeRanOut() {
  timeRanOut_ = true;
  OnLevelFail();
}

void gameManager::Awake() {
  ISettings& s = world().settings();
  SetStatus(GameStatus::Start);
  // A back press during the loading panel of the previous visit set the flag after it was
  // cleared; carried into this visit it would block pausing and every drag of the new level.
  gamePaused = false;
  if (s.GetInt(keys::FirstPlay) == 0) {
    s.SetInt(keys::Level_Number, 1);
    s.SetInt(keys::FirstPlay, 1);
    ShowIndication = true;
  }
  const bool chosen = levelChosen;
  levelChosen = false;
  if (s.GetInt(keys::FinishedGame) == 1 && !chosen) {
    world().log().Info("Game is Finished Already: ");
    // Any level but the first and the last (numbers 2 to the count of levels minus one).
    s.SetInt(keys::Level_Number, world().random().Range(2, LastLevelIndex() + 1));
    world().log().Info("Selected Level is: " + std::to_string(s.GetInt(keys::Level_Number)));
  }
  world().time.timeScale = 1;
  world().time.targetFrameRate = 60;

  bool editor =
      world().services.app && world().services.app->Platform() == RuntimePlatform::OSXEditor;
  if (!editor)
    LevelNumber = static_cast<int>(
        std::max<int64_t>(INT32_MIN, static_cast<int64_t>(s.GetInt(keys::Level_Number)) - 1));
  // A stored number outside the authored levels (an old or hand-edited store, a level list that
  // got shorter) would leave the scene without a level: play the nearest real one instead.
  if (!AllLevelsData.empty() &&
      (LevelNumber < 0 || LevelNumber >= static_cast<int>(AllLevelsData.size()))) {
    int fixed = std::clamp(LevelNumber, 0, static_cast<int>(AllLevelsData.size()) - 1);
    world().log().Warning("Stored level " + std::to_string(LevelNumber) +
                          " is not in the level list; playing level " + std::to_string(fixed));
    LevelNumber = fixed;
    // Store the level actually played, so that winning it moves on to the next one instead of
    // counting up from the broken number (a child would replay the same level again and again).
    if (!editor) s.SetInt(keys::Level_Number, fixed + 1);
  }

  isPuzzleMG = LevelNumber == 3;
  isCollectMG = LevelNumber == 2;
  isCatchMG = LevelNumber == 1;

  if (!instance) instance = this;
}

void gameManager::Start() {
  world().time.timeScale = 1;
  for (auto& d : Dialogs) SetShown(d, false);
  SetShown(TimeUi, false);

  GameObject* parent = LevelParent.Get();
  for (size_t i = 0; i < AllLevelsData.size(); ++i)
    AllLevelsData[i].Levels = parent ? parent->GetChild(i) : nullptr;

  world().time.timeScale = 1;
  OK_Objective();

  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::GamePlayMusic);
  if (world().services.ads) world().services.ads->ShowBanner();

  EnableImage(PopUpBGPanel, false);
}

void gameManager::OK_Objective() {
  const LevelsData* level = At(AllLevelsData, LevelNumber);
  gameTime = level ? level->LevelsTime : 0;
  SetShown(hud, true);
  onControlsHud(true);
  // Only the level played is built: the others stay empty shells, so that the scene's load does
  // not grow with the length of the list.
  if (GameObject* root = level ? level->Levels.Get() : nullptr) world().BuildDeferred(*root);
  if (level) SetShown(level->Levels, true);
  if (GameObject* root = level ? level->Levels.Get() : nullptr)
    CountLevelPlayed(world().settings(), root->name);
  SetStatus(GameStatus::GamePlaying);
}

void gameManager::Update() {
  const LevelsData* level = At(AllLevelsData, LevelNumber);
  bool timed = level && level->IfLevelConsistTime;
  if (timed && IsGameStart && gameStatus == GameStatus::GamePlaying) GameTimer();
  if (!world().input.backPressed()) return;
  // The settings card is in front: the back key closes it, as its OK would. Pausing under it
  // would stop the card's buttons halfway through popping in, out of reach.
  if (SoundsManager* sm = SoundsManager::instance.Get())
    if (GameObject* card = sm->Settings.Get(); card && card->activeInHierarchy()) {
      sm->SettingsPanelOk();
      return;
    }
  Pause();
}

void gameManager::GameTimer() {
  SetShown(TimeUi, true);
  float dt = world().time.deltaTime();
  if (gameTime > 0) {
    gameTime -= dt;
    float t = std::max(gameTime, 0.0f);
    minutes = std::floor(t / 60);
    seconds = std::floor(t - minutes * 60);
    miliseconds += dt * 100;
    if (gamePlayTime)
      gamePlayTime->text =
          TwoDigits(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(miliseconds);
    if (miliseconds > 90) miliseconds = 0;
  }
  if (gameTime <= 0 && !isGameOver && !IsCompleted) {
    minutes = seconds = miliseconds = 0;
    TimeRanOut();
  }
}

void gameManager::onControlsHud(bool IsActive) {
  for (auto& c : ControlHuds)
    if (c) c->SetEnabled(IsActive);
}

// --- pause ----------------------------------------------------------------------------------

void gameManager::Pause() {
  // The story card already holds the level; a pause dialog would open underneath it.
  if (StoryShown()) return;
  if (gamePaused) return;
  gamePaused = true;
  if (gameStatus == GameStatus::Pause || gameStatus == GameStatus::GameOver ||
      gameStatus == GameStatus::LevelComplete)
    return;
  buttonClick();
  SetStatus(GameStatus::Pause);
  world().time.timeScale = 0;
  SetShown(DialogAt(0), true);
  SetShown(PopUpBG, true);
  EnableImage(PopUpBGPanel, true);
  SetShown(hud, false);
  if (world().services.ads) world().services.ads->ShowInterstitial();
}

void gameManager::Resume() {
  if (gameStatus != GameStatus::Pause) return;
  gamePaused = false;
  SetStatus(GameStatus::GamePlaying);
  buttonClick();
  world().time.timeScale = 1;
  SetShown(DialogAt(0), false);
  SetShown(hud, true);
  EnableImage(PopUpBGPanel, false);
  // The pale tint belongs to the dialogs: left up, it veils the level the child goes back to.
  SetShown(PopUpBG, false);
  if (world().services.ads) world().services.ads->ShowBanner();
}

// --- story and small bindings ---------------------------------------------------------------

void gameManager::OnInitialStory() {
  onControlsHud(false);
  // The clock of a timed level waits until the child has heard the story and pressed go.
  storyHolds_ = true;
  DeriveFlags();
  objective_text = StoryLine(LevelNumber);
  SetShown(Story, true);
  SetShown(hud, false);
  StartCoroutine(TypeText());
}

std::string gameManager::StoryLine(int level) const {
  if (level < 0 || level >= static_cast<int>(StoryTxt.size())) return {};
  const std::string& english = StoryTxt[static_cast<size_t>(level)];
  if (level >= static_cast<int>(StoryKeys.size())) return english;
  return world().Line(StoryKeys[static_cast<size_t>(level)], english);
}

Sequence gameManager::TypeText() {
  co_await WaitSeconds{0.2f};
  message = objective_text;
  if (textComp) textComp->text.clear();
  // Whole characters, so that a letter with an accent or an emoji never shows half-typed.
  for (const std::string& ch : SplitUtf8(message)) {
    if (textComp) textComp->text += ch;
    co_await WaitSeconds{letterPause};
  }
}

void gameManager::buttonClick() {
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::ButtonSound);
}

void gameManager::Setting() {
  SoundsManager* sm = SoundsManager::instance.Get();
  if (!sm) return;
  // Held like a pause, so that the clock of a timed level does not run out under the card; the
  // back key waits for the card's own OK, as on the menu.
  if (gameStatus == GameStatus::GamePlaying && !gamePaused && !SettingsOpen) {
    SettingsOpen = true;
    gamePaused = true;
    SetStatus(GameStatus::Pause);
    world().time.timeScale = 0;
    SetShown(hud, false);
  }
  sm->SettingsPanel();
}

void gameManager::SettingsClosed() {
  if (!SettingsOpen) return;
  SettingsOpen = false;
  if (gameStatus != GameStatus::Pause) return;
  gamePaused = false;
  SetStatus(GameStatus::GamePlaying);
  world().time.timeScale = 1;
  SetShown(hud, true);
}

void gameManager::OpenUrl(std::string UrlToBeLoaded) {
  if (world().services.app) world().services.app->OpenURL(UrlToBeLoaded);
}

// Go on the story card: the card goes away and the level comes alive.
void gameManager::StartObjective() {
  world().time.timeScale = 1;
  if (!StoryShown()) return;
  SetShown(Story, false);
  if (gameStatus != GameStatus::GamePlaying) return;
  SetShown(hud, true);
  onControlsHud(true);
  SetStatus(GameStatus::GamePlaying);
}

bool gameManager::StoryShown() const {
  const GameObject* s = Story.Get();
  return s && s->activeInHierarchy();
}
void gameManager::DisableCanvasComponents() {
  SetShown(hud, false);
}
void gameManager::EnableCanvasComponents() {
  SetShown(hud, true);
}

GameObject* gameManager::DialogAt(int i) const {
  const Handle<GameObject>* d = At(Dialogs, i);
  return d ? d->Get() : nullptr;
}

}  // namespace sb
