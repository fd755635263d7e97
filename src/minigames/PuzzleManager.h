#pragma once
// The jigsaw mini-game: 16 pieces offered set by set below the board, an instruction pop-up
// first, a pause panel, and a level-complete panel once every piece is in place.
// isLandedFromGP tells it the player came from the gameplay scene (set just before the gameplay
// scene loads it; cleared by the main menu); the jigsaw itself does not need it.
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

class PuzzleManager : public Component {
 public:
  static constexpr int kPieces = 16;
  static inline Instance<PuzzleManager> instance;
  static inline RunFlag<PuzzleLandedFlag> isLandedFromGP;  // MiniGameLanding::puzzle

  std::vector<Handle<GameObject>> Sets;
  int ActiveSet = 0;
  int PlacedPiecesNumber = 0;
  Handle<GameObject> SolvedPuzzle;
  // Pieces ignore the pointer while the instruction pop-up or the pause panel is up.
  bool isGamePaused = false;
  Handle<GameObject> Hud;
  Handle<GameObject> Loading;
  Handle<GameObject> PausePanel;
  Handle<GameObject> LevelCompletePanel;
  Handle<GameObject> NextButtononLC;
  Handle<Image> LoadingText;
  std::string LoadingAd;
  std::vector<Handle<ParticleSystem>> LevelCompleteParticles;
  Handle<GameObject> InstructionPopup;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ChangingSet();
  void InstructionPopup_OkPressed();
  void Pause();
  void Resume();
  void Menu();
  void Next();
  void Retry();
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();
  Sequence LevelComplete();

  bool solved() const { return solved_; }

 private:
  void Solve();
  bool BeginLeaving();
  void Leave(std::string scene);
  Sequence ComeBackIfStillHere(float after);
  bool solved_ = false;
  bool leaving_ = false;
  struct StayState {  // what leaving changes, to undo it when the load fails
    bool paused = false;
    float timeScale = 1;
  } stay_;
};

}  // namespace sb
