/*
 * Drives the menu from its button handlers and a back-key check in Update. Dialogs are counted
 * each time they are shown, and most close through the CloseDialog coroutine, which hides the dark
 * panel at once and the dialog half a second later. The flags isback, Isprivacy and rateUsUp_ hold
 * back the exit dialog and the parents' corner while another dialog is up. The buttons that start
 * a game hide the menu and go through Leave to the loading transition, and CameBack shows the menu
 * again.
 */
#include "shell/MainMenuController.h"

#include "core/LoadingTransition.h"
#include "core/MenuBackdrop.h"
#include "core/MiniGameLanding.h"
#include "core/SettingsKeys.h"
#include "core/SoundsManager.h"
#include "core/gameManager.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/services/AppConfig.h"
#include "platform/ui/ParentalGate.h"
#include "shell/MenuTweening.h"

namespace sb {

namespace {
constexpr float kDialogCloseWait = 0.5f;
constexpr float kMinigamesStep = 0.15f;
constexpr float kMinigamesTween = 0.5f;
constexpr float kLeaveTime = 5;
}  // namespace

void MainMenuController::Awake() {
  world().time.timeScale = 1;
  // A second controller removes its own object and returns here, before it can replace the live
  // instance, its backdrop panel or the banner.
  if (MainMenuController* live = instance.Get(); live && live != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  world().context.Get<MenuBackdrop>().BlackPanel = BlackPanel;
  if (IAds* ads = world().services.ads) {
    ads->ShowBanner();
    ads->Initialize();
  }
}

void MainMenuController::Start() {
  World& w = world();
  ISettings& s = w.settings();
  w.input.multiTouchEnabled = false;
  OnMainMenu(true);
  // FirstTime is set to 1 inside this block, so the defaults are written once and a later choice
  // to turn music or sound off survives the next start.
  if (s.GetInt(keys::FirstTime) == 0) {
    s.SetInt(keys::Music, 1);
    s.SetInt(keys::Sound, 1);
    s.SetInt(keys::Vibration, 1);
    s.SetInt(keys::FirstTime, 1);
    s.SetInt(keys::Level_Number, 1);
  }
  OnPrivacyPanel();
  if (IApp* app = w.services.app) app->KeepScreenAwake(true);
  if (SoundsManager* sm = SoundsManager::instance.Get()) sm->Play_Sound(SoundsLocation::MainMenu);
  // These flags are static and outlast the scene that set them, so the menu clears them before the
  // next choice is made.
  MiniGameLanding::puzzle = false;
  MiniGameLanding::catchObjects = false;
  MiniGameLanding::collectItems = false;
  gameManager::levelChosen = false;  // a map choice whose level never loaded
}

void MainMenuController::Update() {
  if (!world().input.backPressed() || isback || Isprivacy || OwnDialogUp()) return;
  // The back key that closes the grown-ups' gate must not also open the exit dialog behind it.
  if (world().FindObjectOfType<ParentalGatePanel>()) return;
  ShowDialog(kExitDialog);
  if (MenuTweening* t = MenuTweening::instance.Get()) {
    t->isExit = true;
    t->PanelFadeIn();
  }
  // Keeps further back presses and the exit button from showing the dialog again until ExitYes or
  // ExitNo clears it.
  isback = true;
}

void MainMenuController::buttonClick() {
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::ButtonSound);
}

void MainMenuController::OnMainMenu(bool IsActive) {
  for (auto& o : MainMenu)
    if (GameObject* g = o.Get()) g->SetActive(IsActive);
}

// A stored 0 shows the notice and 1 hides it with the dark panel; with other values both panels
// stay as they are.
void MainMenuController::OnPrivacyPanel() {
  const int privacy = world().settings().GetInt(keys::Privacy);
  if (privacy != 0 && privacy != 1) return;
  if (privacy == 0) {
    ShowDialog(kPrivacyDialog);
    return;
  }
  if (GameObject* p = PrivacyPanel.Get()) p->SetActive(false);
  if (GameObject* b = BlackPanel.Get()) b->SetActive(false);
}

void MainMenuController::PlayBtn() {
  OnMainMenu(false);
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::PlayBtnSoun);
  Leave(scenes::Gameplay, kLeaveTime);
}

void MainMenuController::PuzzleGameClicked() {
  OnMainMenu(false);
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::PlayBtnSoun);
  Leave(scenes::Puzzle, kLeaveTime);
}

void MainMenuController::CollectObjectsGameClicked() {
  OnMainMenu(false);
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::PlayBtnSoun);
  Leave(scenes::CollectItems, kLeaveTime);
}

void MainMenuController::CatchObjectsClicked() {
  OnMainMenu(false);
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::PlayBtnSoun);
  Leave(scenes::ObjectsCatching, kLeaveTime);
}

void MainMenuController::MinigamesClicked() {
  buttonClick();
  // Disabled until MinigamesAnimation ends, so a second press cannot start a folding run across an
  // unfolding one.
  if (GameObject* m = MinigamesButton.Get())
    if (Button* b = m->GetComponent<Button>()) b->interactable = false;
  StartCoroutine(MinigamesAnimation());
}

void MainMenuController::StickerAlbumClicked() {
  buttonClick();
  world().LoadScene(scenes::StickerAlbum);
}

void MainMenuController::ParentsCornerClicked() {
  buttonClick();
  if (OwnDialogUp() || isback || Isprivacy) return;
  // The callback holds the world rather than this controller, so it does not depend on the menu
  // object when the gate calls it.
  World* w = &world();
  ParentalGatePanel::Open(*w, scenes::ParentsCorner, [w] { w->LoadScene(scenes::ParentsCorner); });
}

void MainMenuController::PlayPop() {
  if (SoundsManager* sm = SoundsManager::instance.Get())
    if (AudioSource* pop = sm->Poppingsound.Get()) pop->Play();
}

Sequence MainMenuController::MinigamesAnimation() {
  // The direction is fixed for the whole run, while isOpened already names the state being moved
  // to before the first wait.
  const bool unfold = !isOpened;
  isOpened = unfold;
  co_await WaitSeconds{kMinigamesStep};
  for (int step = 0; step < 3; ++step) {
    // Unfolding visits children 0, 1, 2; folding visits 2, 1, 0, so the last button out is the
    // first one back in.
    const size_t child = static_cast<size_t>(unfold ? step : 2 - step);
    // The handle is looked up afresh after each wait, because the button may have gone in the
    // meantime; the run then goes on without it.
    GameObject* button = MinigamesButton.Get() ? MinigamesButton->GetChild(child) : nullptr;
    if (unfold) {
      if (button) DOScale(*button, 1.0f, kMinigamesTween).SetEase(Ease::OutBounce);
      PlayPop();
    } else {
      PlayPop();
      if (button) DOScale(*button, 0.0f, kMinigamesTween).SetEase(Ease::OutBounce);
    }
    // The last step has no wait after it, so the button becomes usable about 0.45 seconds after
    // the press (three waits of 0.15), while the last scaling of 0.5 seconds is still running.
    if (step < 2) co_await WaitSeconds{kMinigamesStep};
  }
  if (GameObject* m = MinigamesButton.Get()) {
    if (Button* b = m->GetComponent<Button>()) b->interactable = true;
    if (Image* img = m->GetComponent<Image>()) img->sprite = unfold ? MinigamesUp : MinigamesDown;
  }
}

Handle<GameObject>& MainMenuController::DialogPanel(Dialog which) {
  switch (which) {
    case kPrivacyDialog:
      return PrivacyPanel;
    case kRateUsDialog:
      return RateUsPanel;
    case kSettingsDialog:
      return SettingsPanel;
    // The default stands for kExitDialog. A new Dialog value needs its own case, or it would show
    // and hide the exit panel.
    default:
      return ExitPanel;
  }
}

void MainMenuController::ShowDialog(Dialog which) {
  ++shown_[which];
  if (GameObject* d = DialogPanel(which).Get()) d->SetActive(true);
  if (GameObject* b = BlackPanel.Get()) b->SetActive(true);
}

Sequence MainMenuController::CloseDialog(Dialog which) {
  // The count tells this showing from a later one. If it is 1 here and the dialog opens again
  // during the wait, it becomes 2, the check below fails to match and the reopened dialog stays
  // up.
  const int shownBefore = shown_[which];
  if (GameObject* b = BlackPanel.Get()) b->SetActive(false);
  co_await WaitSeconds{kDialogCloseWait};
  if (shown_[which] != shownBefore) co_return;
  if (GameObject* d = DialogPanel(which).Get()) d->SetActive(false);
}

void MainMenuController::mainToPrivacyNext() {
  buttonClick();
  ShowDialog(kPrivacyDialog);
  Isprivacy = true;
  OnMainMenu(false);
}

void MainMenuController::PolicyAccept() {
  world().settings().SetInt(keys::Privacy, 1);
  Isprivacy = false;
  buttonClick();
  OnMainMenu(true);
  StartCoroutine(CloseDialog(kPrivacyDialog));
}

// Following the link stores the same value as PolicyAccept, so the notice is not asked for at the
// next start. Both panels are hidden at once here, without the wait in CloseDialog.
void MainMenuController::OpenPrivacyUrl() {
  buttonClick();
  if (IApp* app = world().services.app) app->OpenURL(CurrentAppConfig().PrivacyUrl());
  world().settings().SetInt(keys::Privacy, 1);
  if (GameObject* p = PrivacyPanel.Get()) p->SetActive(false);
  if (GameObject* b = BlackPanel.Get()) b->SetActive(false);
  OnMainMenu(true);
  Isprivacy = false;
}

void MainMenuController::PrivacyToMainBack() {
  buttonClick();
  Isprivacy = false;
  OnMainMenu(true);
  StartCoroutine(CloseDialog(kPrivacyDialog));
}

// Nothing is stored on this path, so where Privacy is still 0 the next Start shows the notice
// again.
void MainMenuController::PolicyDecline() {
  PrivacyToMainBack();
  buttonClick();
  OnMainMenu(true);
}

void MainMenuController::OnRateUsClicked() {
  buttonClick();
  ShowDialog(kRateUsDialog);
  // OwnDialogUp reads this flag, which holds off the back key, the exit button and the parents'
  // corner until RateUs or RateUs_No clears it.
  rateUsUp_ = true;
}

void MainMenuController::RateUs() {
  rateUsUp_ = false;
  buttonClick();
  OnMainMenu(true);
  if (IApp* app = world().services.app) app->OpenURL(CurrentAppConfig().StoreUrl(app->PackageId()));
  StartCoroutine(CloseDialog(kRateUsDialog));
}

void MainMenuController::RateUs_No() {
  rateUsUp_ = false;
  OnMainMenu(true);
  Isprivacy = false;
  buttonClick();
  StartCoroutine(CloseDialog(kRateUsDialog));
}

void MainMenuController::MainToSettings() {
  if (world().settings().GetInt(keys::Sound) == 1) buttonClick();
  if (SoundsManager* sm = SoundsManager::instance.Get()) {
    // This path does not go through ShowDialog, so the showing is counted here. Otherwise a
    // CloseDialog still waiting from an earlier close would find the count unchanged and hide the
    // panel.
    ++shown_[kSettingsDialog];
    if (GameObject* b = BlackPanel.Get()) b->SetActive(true);
    sm->SettingsPanel();
  }
}

void MainMenuController::Settongs_ok() {
  OnMainMenu(true);
  Isprivacy = false;
  buttonClick();
  StartCoroutine(CloseDialog(kSettingsDialog));
}

bool MainMenuController::OwnDialogUp() const {
  // The settings and rate-us dialogs close only by their own buttons: an exit dialog on top
  // would leave one of them without its dark panel over a live menu once either closes.
  if (rateUsUp_) return true;
  // The settings dialog has no flag of its own: its state is read from the sound manager's panel,
  // and without a sound manager it counts as closed.
  SoundsManager* sm = SoundsManager::instance.Get();
  GameObject* settings = sm ? sm->Settings.Get() : nullptr;
  return settings && settings->activeInHierarchy();
}

void MainMenuController::OnExit() {
  if (!isback && !Isprivacy && !OwnDialogUp()) {
    ShowDialog(kExitDialog);
    OnMainMenu(false);
    isback = true;
  }
  // The click sounds even when the dialog is refused because another one is up.
  buttonClick();
}

void MainMenuController::ExitYes() {
  buttonClick();
  if (IApp* app = world().services.app) app->Quit();
  // Where quitting leaves the program running (a browser tab with nowhere to go back to), the
  // child is back at a working menu.
  isback = false;
  OnMainMenu(true);
  StartCoroutine(CloseDialog(kExitDialog));
}

void MainMenuController::ExitNo() {
  isback = false;
  buttonClick();
  OnMainMenu(true);
  StartCoroutine(CloseDialog(kExitDialog));
}

void MainMenuController::LoadingScreen(std::string SceneName, float TimeToLoad) {
  Leave(std::move(SceneName), TimeToLoad);
}

Sequence MainMenuController::LoadingWait(std::string SceneName, float TimeToLoad) {
  return RunLoadingTransition(this, kMenuLoading, Loading, LoadingText, LoadingAd,
                              std::move(SceneName), TimeToLoad);
}

void MainMenuController::SetLoadingText() {
  SetLoadingTitle(world(), LoadingText.Get(), LoadingAd, false);
}

// The four game buttons and LoadingScreen all leave through here, with one time given to both the
// transition and exit_. The album and the parents' corner load their scenes directly.
void MainMenuController::Leave(std::string scene, float timeToLoad) {
  exit_.Leave(*this, LoadingWait(std::move(scene), timeToLoad), timeToLoad, Loading);
}

// The game buttons hid the menu before leaving, so it has to be shown again here.
void MainMenuController::CameBack(bool /*wasPaused*/) {
  OnMainMenu(true);
}

}  // namespace sb
