// The second half of the level controller: how a level ends, the result dialogs, the stored
// progress and the completion stars.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ButtonsTweening.h"
#include "core/LevelRecords.h"
#include "core/PlayTime.h"
#include "core/PopUpsTweening.h"
#include "core/SettingsKeys.h"
#include "core/SoundsManager.h"
#include "core/TimeCount.h"
#include "core/gameManager.h"
#include "platform/anim/Tween.h"
#include "platform/object/SetShown.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

// The scale a completion star pops in to and every punch comes back to.
constexpr Vec3 kStarRest{1, 1, 1};

void PlayAll(const std::vector<Handle<ParticleSystem>>& effects) {
  for (auto& p : effects)
    if (p) p->Play();
}

// Slide-in times in seconds. The shorter one serves only the ordinary dialog shown after the last
// level.
constexpr float kDialogTween = 1.0f;
constexpr float kLastLevelTween = 0.25f;

}  // namespace

void gameManager::OnLevelComplete() {
  if (SoundsManager::instance && SoundsManager::instance->LevelComplete_DS)
    SoundsManager::instance->LevelComplete_DS->Play();
  // A level is won once: SetStatus below moves the status off GamePlaying, so a second tap stops
  // here and starts no second MissionCompleted, which would move the progress on twice. The sound
  // above plays either way.
  if (gameStatus != GameStatus::GamePlaying || IsCompleted) return;
  SetStatus(GameStatus::LevelComplete);
  // The record goes under the root's name, the same name OK_Objective counts the play under. It is
  // written before the coroutine starts, because AdvanceProgress later moves LevelNumber off the
  // level just won.
  if (LevelNumber >= 0 && LevelNumber < static_cast<int>(AllLevelsData.size()))
    if (GameObject* root = AllLevelsData[static_cast<size_t>(LevelNumber)].Levels.Get())
      MarkLevelDone(world().settings(), root->name);
  StartCoroutine(MissionCompleted());
}

Sequence gameManager::MissionCompleted() {
  SetShown(hud, false);
  onControlsHud(false);
  // Has to come before AdvanceProgress, since it finds the level through LevelNumber.
  HideLevelCanvases();
  if (TimeCount::instance) {
    TimeCount::instance->LevelCompleteBool = true;
    TimeCount::instance->timerIsRunning = false;
  }
  world().time.timeScale = 1;
  co_await WaitSeconds{0.25f};

  // With ten levels LastLevelIndex() is 9, so index 9 finishes the sequence and index 8 takes the
  // other branch.
  if (LevelNumber >= LastLevelIndex()) {
    // Read before FinishedGame is written below; the other way round it would never be true and
    // the celebration would never show.
    bool firstWin = world().settings().GetInt(keys::FinishedGame) != 1;
    IsLastLevel = true;
    world().settings().SetInt(keys::FinishedGame, 1);
    SetShown(PopUpBG, true);
    SetShown(RotatingBG, true);
    PopUpsTweening* reg = PopUpsTweening::instance.Get();
    if (firstWin && reg && reg->GameCompletePanel) {
      ShowGameComplete();
    } else {
      SetShown(DialogAt(1), true);
      if (reg && reg->LevelCompletePanel)
        DOAnchorPos(*reg->LevelCompletePanel, {0, 0}, kLastLevelTween)
            .SetEase(Ease::OutElastic)
            .OnComplete(this, [this] { OnCompletionArrived(1, true); });
    }
  } else {
    // The card replaces only the dialog: the win still moves the progress on.
    const bool resting = ShowBreakCardIfDue();
    if (!resting) ShowCompletionDialog();
    AdvanceProgress();
    // The break card is a calm end: no advertisement after it.
    if (resting) {
      // Tells RestoreProgress that a step was taken, so that Retry can take it back. Both ways out
      // of this coroutine have to set it.
      isLevelCompButRetry = true;
      co_return;
    }
  }
  isLevelCompButRetry = true;
  co_await WaitSeconds{0.4f};
  if (world().services.ads) world().services.ads->ShowInterstitial();
}

bool gameManager::ShowBreakCardIfDue() {
  // BreakTaken is reached only when the scene has a card to show, so a scene without one does not
  // use up a break that is due.
  if (!BreakCard || !BreakDue(world())) return false;
  BreakTaken(world());
  SetShown(hud, false);
  SetShown(PopUpBG, true);
  SetShown(BreakCard, true);
  return true;
}

void gameManager::HideLevelCanvases() {
  // The level's own buttons and rows (the tick, the stickers) would show through around the
  // completion dialog and below its tint; the level is over, so they go.
  if (LevelNumber < 0 || LevelNumber >= static_cast<int>(AllLevelsData.size())) return;
  // The level root stays active even when it carries a canvas itself; only the objects below it
  // are switched off.
  if (GameObject* level = AllLevelsData[static_cast<size_t>(LevelNumber)].Levels.Get())
    for (Canvas* c : level->GetComponentsInChildren<Canvas>(true))
      if (&c->gameObject() != level) c->gameObject().SetActive(false);
}

// Awake sets the three flags from LevelNumber, so at most one holds: index 1 opens dialog 5, index
// 2 dialog 6 and index 3 dialog 7, all without stars. Any other level opens dialog 1 with stars.
// Without a registered panel the dialog still shows, but nothing slides and OnCompletionArrived is
// not called.
void gameManager::ShowCompletionDialog() {
  PopUpsTweening* reg = PopUpsTweening::instance.Get();
  int dialog = 1;
  RectTransform* panel = reg ? reg->LevelCompletePanel.Get() : nullptr;
  bool stars = true;
  if (isCatchMG) {
    dialog = 5;
    panel = reg ? reg->LevelCompletewithCatchObj.Get() : nullptr;
    stars = false;
  } else if (isCollectMG) {
    dialog = 6;
    panel = reg ? reg->LevelCompletewithCollecObj.Get() : nullptr;
    stars = false;
  } else if (isPuzzleMG) {
    dialog = 7;
    panel = reg ? reg->LevelCompletewithPuzzle.Get() : nullptr;
    stars = false;
  }
  SetShown(DialogAt(dialog), true);
  SetShown(PopUpBG, true);
  SetShown(RotatingBG, true);
  if (panel)
    DOAnchorPos(*panel, {0, 0}, kDialogTween)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this, dialog, stars] { OnCompletionArrived(dialog, stars); });
}

// The first time the whole sequence is won, the celebration takes the completion dialog's
// place; later wins of the last level (random replays) show the ordinary dialog.
void gameManager::ShowGameComplete() {
  // The caller must have checked that the registry and its GameCompletePanel exist; neither is
  // tested again here.
  PopUpsTweening* reg = PopUpsTweening::instance.Get();
  RectTransform* panel = reg->GameCompletePanel.Get();
  SetShown(panel->gameObject().parent(), true);
  DOAnchorPos(*panel, {0, 0}, kDialogTween).SetEase(Ease::OutBounce).OnComplete(this, [this] {
    PlayAll(LevelCompleteParticles);
    if (GameCompleteSound) GameCompleteSound->Play();
    StartCoroutine(GameCompleteStarsTweening());
  });
}

// Runs when the panel's slide ends, so the effects, the button animation and the stars wait until
// the dialog is in place.
void gameManager::OnCompletionArrived(int dialog, bool stars) {
  PlayAll(LevelCompleteParticles);
  if (GameObject* d = DialogAt(dialog))
    if (auto* bt = d->GetComponent<ButtonsTweening>()) bt->SetEnabled(true);
  if (stars) StartCoroutine(StarsTweening());
}

void gameManager::AdvanceProgress() {
  MoveProgress(+1);
}

void gameManager::RestoreProgress() {
  // MissionCompleted does not call AdvanceProgress for the last level, so there is no step to undo
  // and a fixed number is stored instead: 11 for ten levels.
  if (IsLastLevel) {
    world().settings().SetInt(keys::Level_Number, LastLevelIndex() + 2);
    return;
  }
  // After a loss or a pause nothing was moved on, so the keys stay as they are.
  if (isLevelCompButRetry) MoveProgress(-1);
}

// Completion moves the level keys one step on and retry moves them back; every key is read
// again right before it is written.
void gameManager::MoveProgress(int step) {
  ISettings& s = world().settings();
  auto bump = [&s](const std::string& key, int by) {
    // The sum is taken in 64 bits and clamped, so a stored INT32_MAX plus one stays INT32_MAX
    // instead of overflowing.
    int64_t v = static_cast<int64_t>(s.GetInt(key)) + by;
    s.SetInt(key, static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
  };
  int64_t number = s.GetInt(keys::Level_Number);
  int64_t completed = s.GetInt(keys::Level_Completed);
  if (number < completed && completed - number == 1) {
    bump(keys::Level_Completed, step);
    bump(keys::Level_Number, step);
  }
  if (LevelNumber < static_cast<int>(AllLevelsData.size())) {
    // Moved before the key is built, so the mark goes to the level arrived at: winning index 4
    // marks index 5. From here on LevelNumber no longer names the level on screen.
    LevelNumber += step;
    s.SetInt(keys::LevelProgress(s.GetInt(keys::SceneNumber), LevelNumber), 1);
    bump(keys::Level_Number, step);
  }
}

void gameManager::OnLevelFail() {
  // TimeRanOut sets its flag before calling this, so SetStatus below can derive IsTimeOver in time
  // for MissionFailed to read it.
  if (gameStatus != GameStatus::GamePlaying || IsCompleted || isGameOver) return;
  if (SoundsManager::instance) SoundsManager::instance->PlayVibration();
  SetStatus(GameStatus::GameOver);
  StartCoroutine(MissionFailed());
}

Sequence gameManager::MissionFailed() {
  world().time.timeScale = 1;
  // A break that is due replaces the whole result: no dialog, no fail sound and no advertisement.
  if (ShowBreakCardIfDue()) co_return;
  PopUpsTweening* reg = PopUpsTweening::instance.Get();
  // The callback gets this copy, so the particles match the dialog chosen here: 4 for the clock, 3
  // for any other loss.
  bool timeOver = IsTimeOver;
  int dialog = timeOver ? 4 : 3;
  RectTransform* panel =
      reg ? (timeOver ? reg->TimeOverPanel.Get() : reg->LevelFailPanel.Get()) : nullptr;
  SetShown(DialogAt(dialog), true);
  SetShown(PopUpBG, true);
  if (GameObject* bg = PopUpBGPanel.Get())
    if (auto* img = bg->GetComponent<Image>()) img->SetEnabled(true);
  if (panel)
    DOAnchorPos(*panel, {0, 0}, kDialogTween)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this, dialog, timeOver] { OnFailureArrived(dialog, timeOver); });
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::LevelFail);
  SetShown(hud, false);
  co_await WaitSeconds{0.4f};
  if (world().services.ads) world().services.ads->ShowInterstitial();
}

void gameManager::OnFailureArrived(int dialog, bool timeOver) {
  PlayAll(timeOver ? TimeOverParticles : LevelFailedParticles);
  if (GameObject* d = DialogAt(dialog))
    if (auto* bt = d->GetComponent<ButtonsTweening>()) bt->SetEnabled(true);
}

void gameManager::OnRevivePopup() {
  StartCoroutine(MissionRevive());
}

// Opens the same dialog as a loss to the clock, but leaves the status alone and slides no panel.
Sequence gameManager::MissionRevive() {
  if (SoundsManager::instance) SoundsManager::instance->PlayVibration();
  world().time.timeScale = 1;
  co_await WaitSeconds{1.0f};
  SetShown(hud, false);
  SetShown(DialogAt(4), true);
  co_await WaitSeconds{0.25f};
}

// --- rewarded-video dialogs -------------------------------------------------------------------

void gameManager::WatchVideo() {
  buttonClick();
  SetShown(PermissionForAd, true);
}

void gameManager::WatchVideo_No() {
  buttonClick();
  SetShown(PermissionForAd, false);
  SetShown(CheckInternet, false);
}

void gameManager::WatchVideo_yes() {
  // A missing app service counts as no network, so the connection card replaces the question then
  // too.
  if (world().services.app &&
      world().services.app->Reachability() != NetworkReachability::NotReachable)
    return;
  SetShown(CheckInternet, true);
  SetShown(PermissionForAd, false);
}

void gameManager::RewardSuccessfull() {
  SetShown(PermissionForAd, false);
  AdReward();
}

void gameManager::AdReward() {
  SetShown(youAreRewarded, true);
}
void gameManager::RewardFailed() {
  SetShown(CheckInternet, true);
}

void gameManager::Ok_CheckInternet() {
  SetShown(CheckInternet, false);
  buttonClick();
}

void gameManager::ok_RewardedPannel() {
  SetShown(youAreRewarded, false);
  buttonClick();
}

// --- stars ------------------------------------------------------------------------------------

Sequence gameManager::StarsTweening() {
  return StarsOf(LevelCompleteStars);
}
Sequence gameManager::GameCompleteStarsTweening() {
  return StarsOf(GameCompleteStars);
}

// The list is taken by value because the coroutine outlives the call and needs its own copy across
// the waits.
Sequence gameManager::StarsOf(std::vector<Handle<GameObject>> stars) {
  co_await WaitSeconds{0.6f};
  for (auto& h : stars) {
    if (GameObject* star = h.Get()) DOScale(*star, kStarRest, 0.3f).SetEase(Ease::OutBounce);
    if (StarSound) StarSound->Play();
    // Stars start 0.25 s apart while each pop takes 0.3 s, so neighbours overlap slightly: three
    // stars start at 0.6, 0.85 and 1.1 s. An empty handle still takes its beat and its sound.
    co_await WaitSeconds{0.25f};
  }
}

void gameManager::StarPunch() {
  // A punch returns to the scale it starts from, so it must start from the star's rest: taken
  // mid pop-in or mid punch it would leave the star gone or swollen over the trophy.
  for (auto& h : LevelCompleteStars)
    if (GameObject* star = h.Get()) {
      // Stopped before the scale is set, or a tween still running would write over the rest scale.
      DOKill(*star);
      star->SetLocalScale(kStarRest);
      DOPunchScale(*star, {1, 1, 1}, 0.5f, 1, 1);
    }
}

}  // namespace sb
