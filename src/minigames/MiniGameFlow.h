#pragma once
// What the jigsaw, the hunt and the catch game share: an instruction pop-up that holds the game
// until its OK, pausing and resuming, and leaving by menu, next or retry through the loading
// transition (coming back when the load fails). Each game adds its own play and its own win.
#include <string>
#include <vector>

#include "core/SceneExit.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/render/Effects.h"
#include "platform/ui/UI.h"

namespace sb {

// What a mini-game asks the advertising service for as the child holds and frees it.
struct MiniGameAds {
  // The jigsaw and the hunt play above the banner's strip and keep the banner while playing;
  // a pause asks for an interstitial, and going on brings the banner back. The catch game's
  // bucket runs along the bottom of the screen, where the banner sits: its banner shows only
  // while the game is held (a pause, a result) and goes away when play goes on.
  bool bannerWhilePlaying = true;
};

class MiniGameFlow : public Component, public SceneExit::Owner {
 public:
  // --- authored in the scene ---
  Handle<GameObject> Hud;
  Handle<GameObject> PausePanel;
  Handle<GameObject> InstructionPopup;
  Handle<GameObject> Loading;
  Handle<Image> LoadingText;
  std::string LoadingAd;
  std::vector<Handle<ParticleSystem>> LevelCompleteParticles;
  // Held: the instruction, the pause panel or a result is up. The game's pieces, items and
  // bucket ignore the finger while it is set.
  bool isGamePaused = false;

  void Update() override;

  // The back key pauses too; never over a result or the loading panel.
  void Pause();
  void Resume();
  void Menu();
  // The gameplay scene, from either entry route: it continues with the stored level.
  void Next();
  void Retry();
  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

 protected:
  explicit MiniGameFlow(MiniGameAds ads) : ads_(ads) {}

  // On first activation: no pause carried in from the gameplay scene, the instruction up.
  void Arrive();
  // The instruction's OK: play begins.
  void CloseInstruction();
  bool leaving() const { return exit_.leaving(); }

  // A finished game that does not hold itself (the jigsaw once solved) refuses the pause.
  virtual bool Finished() const { return false; }
  // What the instruction's OK starts besides freeing the game.
  virtual void StartPlay() {}
  // The objects that play the game (they drop, catch or miss items): menu and retry hide them so
  // that nothing happens behind the loading panel, and a failed load brings them back.
  virtual std::vector<Handle<GameObject>> PlayObjects() const { return {}; }

 private:
  void LeaveFor(std::string scene, bool stopPlay);
  void CameBack(bool wasPaused) override;

  MiniGameAds ads_;
  SceneExit exit_;
};

}  // namespace sb
