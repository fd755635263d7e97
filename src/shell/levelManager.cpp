/*
 * Fills the level selection from stored settings and leads out of it. Start first picks the button
 * container and then sets the locks, an order it needs because the locks are applied to the list
 * the first step builds. A chosen level is stored before the loading transition to the gameplay
 * scene begins.
 */
#include "shell/levelManager.h"

#include "core/LoadingTransition.h"
#include "core/SettingsKeys.h"
#include "core/SharedSteps.h"
#include "core/gameManager.h"
#include "platform/object/At.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kLevelLoadWait = 3;
}

void levelManager::Start() {
  OnContainerSelect();
  LevelsUnlocking();
  if (IAds* ads = world().services.ads) ads->HideBanner();
}

void levelManager::Update() {
  // The back key is the map's own back button, until a chosen level's loading panel is up.
  const GameObject* loading = Loading.Get();
  if (world().input.backPressed() && !(loading && loading->activeInHierarchy())) BackSceneBtn();
}

void levelManager::OnContainerSelect() {
  const int set = world().settings().GetInt(keys::SceneNumber);
  // Single takes the first container whatever the stored set is. Multiple uses the set as an
  // index, so set 1 picks the second container.
  if (gamePlayScenes == GamePlayScenes::Single && !LevelBtnsContainer.empty())
    LevelContainer = LevelBtnsContainer[0];
  else if (auto* chosen = At(LevelBtnsContainer, set);
           gamePlayScenes == GamePlayScenes::Multiple && chosen)
    LevelContainer = *chosen;
  // Otherwise the authored container stays.
  GameObject* container = LevelContainer.Get();
  if (!container) {
    world().log().Warning("levelManager: no level container for set " + std::to_string(set));
    levelButton.clear();
    return;
  }
  // One entry per child, left empty where a child has no Button, so that an index here stays equal
  // to the child's position and to the level index in the progress keys.
  levelButton.assign(container->childCount(), Handle<Button>());
  for (size_t i = 0; i < container->childCount(); ++i)
    levelButton[i] = container->GetChild(i)->GetComponent<Button>();
  container->SetActive(true);
}

void levelManager::LevelsUnlocking() {
  ISettings& s = world().settings();
  // Opens the first level of the set on each entry, so a player with no progress still has one to
  // choose.
  s.SetInt(keys::LevelProgress(s.GetInt(keys::SceneNumber), 0), 1);
  for (size_t i = 0; i < levelButton.size(); ++i) {
    Button* b = levelButton[i].Get();
    if (!b) continue;
    const bool open =
        s.GetInt(keys::LevelProgress(s.GetInt(keys::SceneNumber), static_cast<int>(i))) == 1;
    b->interactable = open;
    // The first child of a button is taken to be its lock picture, so it has to stay first in the
    // scene.
    if (GameObject* lock = b->gameObject().GetChild(0)) lock->SetActive(!open);
  }
}

void levelManager::levelSetting(int levelNum) {
  world().settings().SetInt(keys::Level_Number, levelNum);
  gameManager::levelChosen = true;
  OnBtnClick();
  NextSceneBtn();
}

void levelManager::NextSceneBtn() {
  // The wait goes both to exit_ and to the transition, so the two work with the same time.
  LoadingScreen(scenes::GameplayAlt, kLevelLoadWait);
}

void levelManager::BackSceneBtn() {
  world().LoadScene(world().activeSceneIndex() - 1);
  OnBtnClick();
}

void levelManager::OnBtnClick() {
  // The click sounds only when the stored sound setting is exactly 1.
  if (world().settings().GetInt(keys::Sound) == 1) PlayButtonSound();
}

void levelManager::LoadingScreen(std::string SceneName, float TimeToLoad) {
  exit_.Leave(*this, LoadingWait(std::move(SceneName), TimeToLoad), TimeToLoad, Loading);
}

Sequence levelManager::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kLevelSelectionLoading, Loading, LoadingTitile, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void levelManager::SetLoadingText() {
  SetLoadingTitle(world(), LoadingTitile.Get(), LoadingAd, true);
}

}  // namespace sb
