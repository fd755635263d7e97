// Registers the hunt's and the catch game's components for scene files, named messages and the
// automation driver. Each name is the one the scene files write, odd spellings included: renaming
// one here would orphan it there.
#include "minigames/BucketController.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FallingObject.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/ItemTap.h"
#include "minigames/MissObjectsDetection.h"
#include "minigames/ObjectSpawner.h"
#include "minigames/ProgressJar.h"
#include "minigames/SwipeBucket.h"
#include "platform/data/Registry.h"

namespace sb {

// MiniGameFlow has no Bind of its own, so the shared names such as Hud, Pause and LoadingScreen
// are listed here beside the hunt's own, and a new shared member needs an entry in each manager's
// table. Every kind of item takes six entries: button, tick, text, ToCollect, Done and a Collected
// handler. The handler names do not follow the field names throughout: it is ChipsCollected but
// CakeBoxCollected, so look them up rather than build them from a prefix.
void FindObjectsManager::Bind(TypeBuilder<FindObjectsManager>& type) {
  using M = FindObjectsManager;
  type.Field("Hud", &M::Hud)
      .Field("PausePanel", &M::PausePanel)
      .Field("LevelCompletePopup", &M::LevelCompletePopup)
      .Field("NextButtonLC", &M::NextButtonLC)
      .Field("Loading", &M::Loading)
      .Field("LoadingText", &M::LoadingText)
      .Field("LoadingAd", &M::LoadingAd)
      .Field("ChipsButton", &M::ChipsButton)
      .Field("PringlesButton", &M::PringlesButton)
      .Field("LemonBottlesButton", &M::LemonBottlesButton)
      .Field("CakeBoxesButton", &M::CakeBoxesButton)
      .Field("EnergyDrinksButton", &M::EnergyDrinksButton)
      .Field("PepsiCansButton", &M::PepsiCansButton)
      .Field("ChipsTick", &M::ChipsTick)
      .Field("PringlesTick", &M::PringlesTick)
      .Field("LemonBottlesTick", &M::LemonBottlesTick)
      .Field("CakeBoxesTick", &M::CakeBoxesTick)
      .Field("EnergyDrinksTick", &M::EnergyDrinksTick)
      .Field("PepsiCansTick", &M::PepsiCansTick)
      .Field("ChipsText", &M::ChipsText)
      .Field("PringlesText", &M::PringlesText)
      .Field("LemonBottlesText", &M::LemonBottlesText)
      .Field("CakeBoxesText", &M::CakeBoxesText)
      .Field("EnergyDrinksText", &M::EnergyDrinksText)
      .Field("PepsiCansText", &M::PepsiCansText)
      .Field("ChipsToCollect", &M::ChipsToCollect)
      .Field("PringlesToCollect", &M::PringlesToCollect)
      .Field("LemonBottlesToCollect", &M::LemonBottlesToCollect)
      .Field("CakeBoxesToCollect", &M::CakeBoxesToCollect)
      .Field("EnergyDrinksToCollect", &M::EnergyDrinksToCollect)
      .Field("PepsiCansToCollect", &M::PepsiCansToCollect)
      // Run-time state: the driver and tests read it.
      .Field("ChipsDone", &M::ChipsDone)
      .Field("PringlesDone", &M::PringlesDone)
      .Field("LemonBottlesDone", &M::LemonBottlesDone)
      .Field("CakeBoxesDone", &M::CakeBoxesDone)
      .Field("EnergyDrinksDone", &M::EnergyDrinksDone)
      .Field("PepsiCansDone", &M::PepsiCansDone)
      .Field("isLevelCompleted", &M::isLevelCompleted)
      .Field("isGamePaused", &M::isGamePaused)
      .Field("CollectTheObjectsTitle", &M::CollectTheObjectsTitle)
      .Field("LevelCompleteParticles", &M::LevelCompleteParticles)
      .Field("InstructionPopup", &M::InstructionPopup)
      .Handler("ChipsCollected", &M::ChipsCollected)
      .Handler("PringlesCollected", &M::PringlesCollected)
      .Handler("LemonBottleCollected", &M::LemonBottleCollected)
      .Handler("CakeBoxCollected", &M::CakeBoxCollected)
      .Handler("EnergyDrinkCollected", &M::EnergyDrinkCollected)
      .Handler("PepsiCanCollected", &M::PepsiCanCollected)
      .Handler("OK_InstructionPopup", &M::OK_InstructionPopup)
      .Handler("Pause", &M::Pause)
      .Handler("Resume", &M::Resume)
      .Handler("Menu", &M::Menu)
      .Handler("Next", &M::Next)
      .Handler("Retry", &M::Retry)
      .Handler("LoadingScreen", &M::LoadingScreen)
      .Handler("SetLoadingText", &M::SetLoadingText)
      .Handler("LevelComplete", &M::LevelComplete);
}

// Fields only: a message sent by name finds no handler in this table. The name istapped is all
// lower case, and anything that looks it up has to spell it that way.
void ItemTap::Bind(TypeBuilder<ItemTap>& type) {
  type.Field("ParticlesToPlay", &ItemTap::ParticlesToPlay)
      .Field("CompletionSound", &ItemTap::CompletionSound)
      .Field("WrongSound", &ItemTap::WrongSound)
      .Field("istapped", &ItemTap::istapped);
}

// Repeats the shared flow's entries for the catch game. LevelFailedPopup has a field but no
// handler, because MissObjectsDetection::Update reaches the manager through its instance, shows
// the pop-up and sets isGamePaused itself. Spawner is also a separate field of that detector,
// which hides its own handle when the lives run out, so both need to be set.
void CatchItemsManager::Bind(TypeBuilder<CatchItemsManager>& type) {
  using M = CatchItemsManager;
  type.Field("Hud", &M::Hud)
      .Field("PausePanel", &M::PausePanel)
      .Field("LevelCompletePopup", &M::LevelCompletePopup)
      .Field("NextButtonLC", &M::NextButtonLC)
      .Field("LevelFailedPopup", &M::LevelFailedPopup)
      .Field("Loading", &M::Loading)
      .Field("LoadingText", &M::LoadingText)
      .Field("LoadingAd", &M::LoadingAd)
      .Field("isGamePaused", &M::isGamePaused)
      .Field("Spawner", &M::Spawner)
      .Field("MissItemDetector", &M::MissItemDetector)
      .Field("LevelCompleteParticles", &M::LevelCompleteParticles)
      .Field("InstructionPopup", &M::InstructionPopup)
      .Field("MagicCap", &M::MagicCap)
      .Handler("OK_InstructionPopup", &M::OK_InstructionPopup)
      .Handler("Pause", &M::Pause)
      .Handler("Resume", &M::Resume)
      .Handler("Menu", &M::Menu)
      .Handler("Next", &M::Next)
      .Handler("Retry", &M::Retry)
      .Handler("LevelComplete", &M::LevelComplete)
      .Handler("LoadingScreen", &M::LoadingScreen)
      .Handler("SetLoadingText", &M::SetLoadingText);
}

// Bind is a static member, which lets it name the private nextSpawnTime. Start overwrites that
// field, so a value loaded earlier does not last. The two handlers work apart: SpawnObject drops
// an extra item without moving the timer, while CalculateNextSpawnTime restarts the wait from now
// without dropping one.
void ObjectSpawner::Bind(TypeBuilder<ObjectSpawner>& type) {
  // While rampSeconds is 0, startRate and startSpeed have no effect: Ramp gives 1, so the rate is
  // spawnRate and the speed factor is 1.
  type.Field("objectTemplates", &ObjectSpawner::objectTemplates)
      .Field("spawnRate", &ObjectSpawner::spawnRate)
      .Field("spawnAreaSize", &ObjectSpawner::spawnAreaSize)
      .Field("minSpawnDelay", &ObjectSpawner::minSpawnDelay)
      .Field("maxSpawnDelay", &ObjectSpawner::maxSpawnDelay)
      .Field("rampSeconds", &ObjectSpawner::rampSeconds)
      .Field("startRate", &ObjectSpawner::startRate)
      .Field("startSpeed", &ObjectSpawner::startSpeed)
      .Field("nextSpawnTime", &ObjectSpawner::nextSpawnTime)
      .Handler("SpawnObject", &ObjectSpawner::SpawnObject)
      .Handler("CalculateNextSpawnTime", &ObjectSpawner::CalculateNextSpawnTime);
}

// The fallSpeed set on a template is the full pace; ObjectSpawner scales it down on each copy
// while the ramp lasts.
void FallingObject::Bind(TypeBuilder<FallingObject>& type) {
  type.Field("fallSpeed", &FallingObject::fallSpeed)
      .Handler("StartFalling", &FallingObject::StartFalling);
}

// score and Score are two different members whose names differ only in case, so neither string may
// change its capital. The goal that ProgressJar divides by, kCatchesToWin, is not registered here
// and cannot be set by name through this table.
void BucketController::Bind(TypeBuilder<BucketController>& type) {
  type.Field("score", &BucketController::score)
      .Field("Score", &BucketController::Score)
      .Field("MagicParticles", &BucketController::MagicParticles)
      .Field("CatchSound", &BucketController::CatchSound)
      .Field("CompletionSound", &BucketController::CompletionSound)
      .Field("isGameCompleted", &BucketController::isGameCompleted);
}

// Each entry pairs a string with a member pointer. When a member is renamed, change the pointer
// and leave the string, which scene files hold.
void SwipeBucket::Bind(TypeBuilder<SwipeBucket>& type) {
  type.Field("minX", &SwipeBucket::minX)
      .Field("maxX", &SwipeBucket::maxX)
      .Field("swipeSpeed", &SwipeBucket::swipeSpeed)
      .Field("targetPosition", &SwipeBucket::targetPosition)
      .Field("isDragging", &SwipeBucket::isDragging);
}

// Lives and isGameOver are private but reachable by name through this table. Lives also picks the
// heart to hide: at 3 a miss hides Hearts[2], and a count above the number of hearts hides none
// until it comes back in range. Update ends the game at exactly 0.
void MissObjectsDetection::Bind(TypeBuilder<MissObjectsDetection>& type) {
  type.Field("Lives", &MissObjectsDetection::Lives)
      .Field("isGameOver", &MissObjectsDetection::isGameOver)
      .Field("LivesText", &MissObjectsDetection::LivesText)
      .Field("Spawner", &MissObjectsDetection::Spawner)
      .Field("Hearts", &MissObjectsDetection::Hearts)
      .Field("ItemMissedSound", &MissObjectsDetection::ItemMissedSound)
      .Field("graceSeconds", &MissObjectsDetection::graceSeconds);
}

// share is a result, not a setting: Update works it out again from the bucket whenever Bucket and
// Fill are both there, so a value written by name is soon replaced.
void ProgressJar::Bind(TypeBuilder<ProgressJar>& type) {
  type.Field("Bucket", &ProgressJar::Bucket)
      .Field("Fill", &ProgressJar::Fill)
      .Field("fullHeight", &ProgressJar::fullHeight)
      .Field("share", &ProgressJar::share);
}

namespace {
// Works for a type with a static Bind that takes its own TypeBuilder; another type fails to
// compile.
template <class T>
void RegisterWithBind(const char* name) {
  // Kept in a named variable because Bind takes a non-const reference, which a temporary cannot
  // bind to.
  TypeBuilder<T> type = Register<T>(name);
  T::Bind(type);
}
}  // namespace

// Writing a Bind is not enough: it runs only through a line here, so a new hunt or catch component
// needs both. The jigsaws' components are not among these.
void RegisterHuntCatchTypes() {
  RegisterWithBind<FindObjectsManager>("FindObjectsManager");
  RegisterWithBind<ItemTap>("ItemTap");
  RegisterWithBind<CatchItemsManager>("CatchItemsManager");
  RegisterWithBind<ObjectSpawner>("ObjectSpawner");
  RegisterWithBind<FallingObject>("FallingObject");
  RegisterWithBind<BucketController>("BucketController");
  RegisterWithBind<SwipeBucket>("SwipeBucket");
  RegisterWithBind<MissObjectsDetection>("MissObjectsDetection");
  RegisterWithBind<ProgressJar>("ProgressJar");
}

}  // namespace sb
