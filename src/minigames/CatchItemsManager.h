#pragma once
// The catch game's flow: the instruction pop-up, pause, the win sequence and leaving. The
// spawner drops items, the bucket counts catches and declares the win, the miss detector counts
// lives and declares the loss.
//
// isLandedFromGP tells it the player came from the gameplay scene (set just before the gameplay
// scene loads it; cleared by the main menu): only then does the win pop-up offer the next button.
#include <string>
#include <vector>

#include "core/MiniGameLanding.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/render/Effects.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

template <class T>
class TypeBuilder;

class CatchItemsManager : public Component {
 public:
  static inline Instance<CatchItemsManager> instance;
  static inline RunFlag<CatchObjectsLandedFlag> isLandedFromGP;  // MiniGameLanding::catchObjects

  // --- authored in the scene ---
  Handle<GameObject> Hud;
  Handle<GameObject> PausePanel;
  Handle<GameObject> LevelCompletePopup;
  Handle<GameObject> NextButtonLC;  // hidden as authored
  Handle<GameObject> LevelFailedPopup;
  Handle<GameObject> Loading;
  Handle<Image> LoadingText;
  std::string LoadingAd;
  bool isGamePaused = false;   // the bucket ignores the pointer while set
  Handle<GameObject> Spawner;  // hidden as authored, shown by the instruction's OK
  Handle<GameObject> MissItemDetector;
  std::vector<Handle<ParticleSystem>> LevelCompleteParticles;
  Handle<GameObject> InstructionPopup;
  Handle<GameObject> MagicCap;

  static void Bind(TypeBuilder<CatchItemsManager>& type);

  void Start() override;
  void Update() override;

  void OK_InstructionPopup();
  void Pause();
  void Resume();
  void Menu();
  void Next();
  void Retry();
  void LevelComplete();
  Sequence LevelCompleteDelay();
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

 private:
  bool BeginLeaving();
  void StopPlay();
  void Leave(std::string scene);
  Sequence ComeBackIfStillHere(float after);
  bool leaving_ = false;
  struct StayState {  // what leaving changes, to undo it when the load fails
    bool paused = false;
    float timeScale = 1;
    bool cap = false, spawner = false, detector = false;
  } stay_;
};

}  // namespace sb
