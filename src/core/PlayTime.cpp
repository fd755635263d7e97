#include "core/PlayTime.h"

#include <climits>
#include <cmath>

#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

// Whole seconds are stored every few seconds: often enough that a reminder is never late by
// more than that, rarely enough not to write the settings file every frame.
constexpr float kStoreEvery = 5;

int Today(const World& w) {
  return w.services.app ? w.services.app->Today() : 0;
}

// A new day starts the count again.
void StartOfDay(World& w) {
  ISettings& s = w.settings();
  int today = Today(w);
  if (s.GetInt(keys::PlayDay) == today) return;
  s.SetInt(keys::PlayDay, today);
  s.SetInt(keys::PlaySeconds, 0);
}

}  // namespace

void PlayTimeClock::Start() {
  StartOfDay(world());
}

void PlayTimeClock::Update() {
  // In the gameplay scene only a level in play counts: not the story card, a dialog or a pause.
  if (const gameManager* gm = gameManager::instance.Get();
      gm && gm->gameObject().activeInHierarchy() && gm->gameStatus != GameStatus::GamePlaying)
    return;
  unstored_ += world().time.deltaTime();  // scaled: a paused game stands still
  if (unstored_ >= kStoreEvery) Flush();
}

void PlayTimeClock::OnDestroy() {
  Flush();
}

void PlayTimeClock::Flush() {
  float whole = std::floor(unstored_);
  if (whole < 1) return;
  unstored_ -= whole;
  World& w = world();
  StartOfDay(w);
  ISettings& s = w.settings();
  long long total = static_cast<long long>(std::max(0, s.GetInt(keys::PlaySeconds))) +
                    static_cast<long long>(whole);
  s.SetInt(keys::PlaySeconds, static_cast<int>(std::min<long long>(total, INT_MAX)));
}

bool BreakDue(World& w) {
  if (PlayTimeClock* clock = w.FindObjectOfType<PlayTimeClock>()) clock->Flush();
  const ISettings& s = w.settings();
  int minutes = s.GetInt(keys::BreakMinutes);
  if (minutes != 15 && minutes != 30 && minutes != 45) return false;
  if (s.GetInt(keys::PlayDay) != Today(w)) return false;  // yesterday's play does not count
  return s.GetInt(keys::PlaySeconds) >= minutes * 60;
}

void BreakTaken(World& w) {
  w.settings().SetInt(keys::PlaySeconds, 0);
  w.settings().SetInt(keys::PlayDay, Today(w));
}

}  // namespace sb
