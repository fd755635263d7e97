#pragma once
// Runs the main menu: the play button, the mini-games button that unfolds three mini-game
// buttons, and the four dialogs (privacy notice, rate us, settings, exit) over a darkening
// panel. Writes the first-run defaults, asks for the privacy consent once, starts the menu music
// and leaves through the loading transition.
#include <string>
#include <vector>

#include "core/SceneExit.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class MainMenuController : public Component, public SceneExit::Owner {
 public:
  static inline Instance<MainMenuController> instance;

  Handle<GameObject> ExitPanel;
  Handle<GameObject> PrivacyPanel;
  Handle<GameObject> SettingsPanel;
  Handle<GameObject> RateUsPanel;
  Handle<GameObject> BlackPanel;
  std::vector<Handle<GameObject>> MainMenu;  // the menu's own elements, shown and hidden together
  Handle<GameObject> MinigamesButton;        // its first three children are the mini-game buttons
  std::string MinigamesUp;                   // the button's sprite when unfolded
  std::string MinigamesDown;                 // ... and when folded
  bool isOpened = false;
  bool isback = false;
  bool Isprivacy = false;
  float speedMultiplier = 1;

  // Loading transition.
  Handle<GameObject> Loading;
  Handle<Image> LoadingText;
  std::string LoadingAd;

  void Awake() override;
  void Start() override;
  void Update() override;

  void buttonClick();
  void OnMainMenu(bool IsActive);
  void OnPrivacyPanel();
  void PlayBtn();
  void PuzzleGameClicked();
  void CollectObjectsGameClicked();
  void CatchObjectsClicked();
  void MinigamesClicked();
  // The child's sticker album: no gate, it is theirs.
  void StickerAlbumClicked();
  // The parents' corner, behind the grown-ups' gate.
  void ParentsCornerClicked();
  void mainToPrivacyNext();
  void PolicyAccept();
  void OpenPrivacyUrl();
  void PrivacyToMainBack();
  void PolicyDecline();
  void OnRateUsClicked();
  void RateUs();
  void RateUs_No();
  void MainToSettings();
  void Settongs_ok();
  void OnExit();
  void ExitYes();
  void ExitNo();

  void LoadingScreen(std::string SceneName, float TimeToLoad);
  Sequence LoadingWait(std::string SceneName, float TimeToLoad);
  void SetLoadingText();

 private:
  enum Dialog { kPrivacyDialog, kRateUsDialog, kSettingsDialog, kExitDialog, kDialogCount };
  Sequence MinigamesAnimation();
  // Shows a dialog over the dark panel.
  void ShowDialog(Dialog which);
  Sequence CloseDialog(Dialog which);
  Handle<GameObject>& DialogPanel(Dialog which);
  // Leaves for a scene; when the scene cannot be loaded the menu comes back.
  void Leave(std::string scene, float timeToLoad);
  void CameBack(bool wasPaused) override;
  void PlayPop();
  bool OwnDialogUp() const;

  bool rateUsUp_ = false;
  // How often each dialog was shown: a close still waiting when its dialog opens again leaves
  // it up, instead of hiding it behind a child who pressed quickly.
  int shown_[kDialogCount] = {};
  // The way out, and the menu back when the scene cannot be loaded.
  SceneExit exit_;
};

}  // namespace sb
