#pragma once
// The level selection: a grid of level buttons, unlocked or locked from the stored progress.
// Choosing a level stores it and opens the gameplay scene through the loading transition; the
// back button returns to the scene before this one in build order.
#include <string>
#include <vector>

#include "core/SceneExit.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/ui/UI.h"

namespace sb {

enum class GamePlayScenes { Single = 0, Multiple = 1 };

class levelManager : public Component, public SceneExit::Owner {
 public:
  GamePlayScenes gamePlayScenes = GamePlayScenes::Single;
  std::vector<Handle<GameObject>> LevelBtnsContainer;  // one container of buttons per set
  Handle<GameObject> LevelContainer;                   // the container in use
  std::vector<Handle<Button>> levelButton;             // in level-index order

  // Loading transition.
  Handle<GameObject> Loading;
  Handle<Image> LoadingTitile;
  std::string LoadingAd;

  void Start() override;
  void Update() override;

  void OnContainerSelect();
  void LevelsUnlocking();
  void levelSetting(int levelNum);
  void NextSceneBtn();
  void BackSceneBtn();
  void OnBtnClick();

  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

 private:
  // The way out, and the tiles back when the gameplay scene cannot be loaded.
  SceneExit exit_;
};

}  // namespace sb
