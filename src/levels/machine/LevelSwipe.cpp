/*
 * Runs a vending-machine level as a chain of button handlers, tweens and coroutines that share a
 * few fields. MachineOpen must come first: it sets doorOpen_, without which TraysButtonPress does
 * nothing. A tray press sets trayNo, shows that tray's goods and loads hitCount; Update then turns
 * finger movement into points for TryFillAt, and a good that is hit goes through FillGood, which
 * raises taskCount. When taskCount reaches requiredTask, FilledSequence shows the door arrow,
 * CloseTheDoor enables the power button, and TurnOnMachine starts CompletionSequence, which
 * reports the win to gameManager.
 */
#include "levels/machine/LevelSwipe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameStatus.h"
#include "core/Haptics.h"
#include "core/MachineHandOver.h"
#include "core/SpokenLine.h"
#include "core/gameManager.h"
#include "levels/lunchbox/HintGlide.h"
#include "levels/machine/IndiactionManager.h"
#include "levels/machine/MachineShared.h"
#include "levels/machine/TraysController.h"
#include "platform/anim/Tween.h"
#include "platform/object/At.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

bool Playing() {
  gameManager* gm = gameManager::instance.Get();
  return gm && gm->gameStatus == GameStatus::GamePlaying;
}

void Play(const Handle<AudioSource>& s) {
  if (AudioSource* a = s.Get()) a->Play();
}

void SetBoxCollider(const Handle<GameObject>& o, bool on) {
  if (GameObject* g = o.Get())
    if (auto* c = g->GetComponent<BoxCollider2D>()) c->SetEnabled(on);
}

}  // namespace

void LevelSwipe::Awake() {
  instance = this;
  // The small jigsaw, a code task from the mini-games, ends here too.
  world().context.Get<MachineHandOver>().showKeypad = [](World&) {
    // The callback captures nothing and looks the level up on each call, so without a live level
    // it returns false.
    bool live = instance.Get() != nullptr;
    ShowMachineKeypad();
    return live;
  };
  SetShown(KeypadIndication, true);
}

void LevelSwipe::LockedKeypadClicked() {
  SetShown(LockedKeypad, false);
  SetHudShown(false);
  SetShown(KeypadIndication, false);
  ScaleTo(MachineLockedPopup, 1, 1, Ease::OutElastic);
  SayLineOf(MachineLockedPopup);
  PlayButtonSound();
}

void LevelSwipe::MachineLocked_Ok() {
  SetShown(Minigame, true);
  SetHudShown(true);
  SetShown(MachineLockedPopupCanvas, false);
  PlayButtonSound();
}

// Opens the door at once, with no code compared here; Keypad::AccessSequence reaches MachineOpen
// after a right code.
void LevelSwipe::KeypadClicked() {
  SetShown(KeypadIndication, false);
  SetShown(Minigame, false);
  MachineOpen();
  PlayButtonSound();
}

void LevelSwipe::MachineOpen() {
  // Set before the one-second slide begins, so tray presses already count while the door is still
  // moving.
  doorOpen_ = true;
  if (GameObject* d = Door.Get()) DOLocalMove(*d, kDoorOpen, 1).SetEase(Ease::Linear);
  SetShown(MachineKeypad, false);
  SetShown(Items, true);
  if (DemoIndication)
    if (gameManager* gm = gameManager::instance.Get()) SetShown(gm->TrayHandIndication, true);
}

void LevelSwipe::TraysButtonPress(int TrayNumber) {
  // Before the code opens the door a press would mark the tray and move the hints over a
  // locked machine, leaving the opened one with no tray hint.
  if (!Playing() || !doorOpen_) return;
  // Playing() has just returned true, which needs a live gameManager, so this dereference holds.
  gameManager& gm = *gameManager::instance.Get();
  Play(TrayClickSound);
  PlayEmphasisPulse(world());
  trayNo = TrayNumber;
  if (gm.ShowIndication) {
    SetShown(gm.TrayHandIndication, false);
    PointSwipeHand(gm.SwipeHandIndication);
    SetShown(gm.SwipeHandIndication, true);
  }

  auto hideAllGoods = [this] {
    for (auto& rec : lunch)
      for (auto& good : rec.ItemsInsideTray) SetShown(good, false);
  };
  for (auto& t : Trays) {
    if (GameObject* g = t.Get()) DOScale(*g, 1, 0.5f);
    hideAllGoods();
  }

  GameObject* button = At(Trays, trayNo) ? At(Trays, trayNo)->Get() : nullptr;
  TraysController* ctl = button ? button->GetComponent<TraysController>() : nullptr;
  // A button without a TraysController stops here, after trayNo has changed and the goods have
  // been hidden.
  if (!ctl) return;
  // The press is a toggle: an idle tray opens and shows its goods, an active one goes back to idle
  // with its goods hidden.
  if (ctl->TrayType == ControllerTray::IdelTray) {
    ctl->TrayType = ControllerTray::ActiveTray;
    DOScale(*button, 1.2f, 0.5f);
    SayLineOf(*At(Trays, trayNo));
    if (::sb::Trays* rec = At(lunch, trayNo)) {
      for (size_t i = 0; i < rec->ItemsInsideTray.size(); ++i) {
        SetShown(rec->ItemsInsideTray[i], true);
        itemscounter = static_cast<int>(i);
      }
      // FillGood lowers hitCount before using it as an index, so with three grid items the goods
      // take away index 2, then 1, then 0.
      hitCount = static_cast<int>(rec->ItemsInGrid.size());
    }
    if (DemoIndication) {
      SetShown(gm.TrayHandIndication, false);
      PointSwipeHand(gm.SwipeHandIndication);
      SetShown(gm.SwipeHandIndication, true);
      DemoIndication = false;
    }
  } else {
    ctl->TrayType = ControllerTray::IdelTray;
    DOScale(*button, 1, 0.5f);
    hideAllGoods();
  }
}

void LevelSwipe::PointSwipeHand(const Handle<GameObject>& handle) {
  // The hand is drawn on the HUD canvas; the goods are in the world. It is put beside the first
  // good of the tray, pointing along the row, and glides along it when it can.
  GameObject* hand = handle.Get();
  ::sb::Trays* rec = At(lunch, trayNo);
  if (!hand || !rec) return;
  std::vector<Vec3> row;
  for (auto& h : rec->ItemsInsideTray)
    if (GameObject* g = h.Get()) row.push_back(g->position());
  if (row.empty()) return;
  const Camera& cam = world().camera;
  // Moves the origin to the middle of the design area, then makes the point relative to the hand's
  // parent. With the parent at 0, a screen x of half kDesignWidth becomes 0.
  auto onCanvas = [&](Vec3 p) {
    Vec3 s = cam.WorldToScreenPoint(p);
    Vec3 parent = hand->parent() ? hand->parent()->position() : Vec3{};
    return Vec3{s.x - Camera::kDesignWidth * 0.5f - parent.x,
                s.y - Camera::kDesignHeight * 0.5f - parent.y, 0};
  };
  // A good at canvas (200, 0) puts the hand at (70, -20).
  const Vec3 beside{-kSwipeHandReach, -kSwipeHandDrop, 0};
  Vec3 first = onCanvas(row.front()) + beside, last = onCanvas(row.back()) + beside;
  hand->SetLocalPosition(first);
  // Without a HintGlide the hand just rests beside the first good. With a single good left, from
  // and to are the same point.
  if (auto* glide = hand->GetComponent<HintGlide>()) {
    glide->from = first;
    glide->to = last;
  }
}

void LevelSwipe::Update() {
  World& w = world();
  Vec2 p = w.camera.ScreenToWorldPoint(w.input.mousePosition()).xy();
  if (w.input.GetMouseButtonDown(0) && !doorOpen_ && Playing() && !w.IsPointerOverUI())
    PointAtPadlock(p);
  if (!w.input.GetMouseButton(0) || !Playing()) {
    // Forgetting the last point makes the next press start afresh, instead of sweeping a line from
    // where the finger was lifted.
    swiping_ = false;
    return;
  }
  // A flick crosses more than a good's width between two frames: every point of the path
  // since the last frame is tried, in the order the finger passed, so no good is skipped.
  Vec2 from = swiping_ ? lastSwipe_ : p;
  swiping_ = true;
  lastSwipe_ = p;
  Vec2 d = p - from;
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A move of 0.35 units gives ceil(3.5) = 4 steps, tried at each quarter of the path. The cap of
  // 400 is reached at 40 units; beyond that the points lie further apart than kSwipeSpacing.
  int steps = std::min(kMaxSwipeSteps, static_cast<int>(std::ceil(length / kSwipeSpacing)));
  for (int i = 1; i <= steps; ++i) TryFillAt(from + d * (static_cast<float>(i) / steps));
  // A press that has not moved yet has no steps, so its own point is tried; this is how a plain
  // tap fills a good.
  if (steps == 0) TryFillAt(p);
}

void LevelSwipe::PointAtPadlock(Vec2 p) {
  GameObject* padlock = LockedKeypad.Get();
  GameObject* machine = VendingMachine.Get();
  GameObject* body = machine ? machine->Find("Body") : nullptr;
  // Once LockedKeypadClicked has hidden the padlock there is nothing left to point at.
  if (!padlock || !padlock->activeInHierarchy() || !body) return;
  auto* sprite = body->GetComponent<SpriteRenderer>();
  if (!sprite || !sprite->bounds().Contains(p)) return;
  SetShown(KeypadIndication, true);
  if (GameObject* hint = KeypadIndication.Get()) {
    DOKill(*hint, true);  // a quick second press starts from the resting size, not mid-punch
    DOPunchScale(*hint, {0.35f, 0.35f, 0}, 0.5f, 6, 1);
  }
}

void LevelSwipe::TryFillAt(Vec2 p) {
  // Refusing goods after the last one keeps taskCount from passing requiredTask, so the equality
  // test in FillGood starts FilledSequence only once.
  if (taskCount >= requiredTask) return;
  Collider2D* hit = world().physics.OverlapPoint(p);
  if (!hit || !hit->gameObject().CompareTag("BoxItem")) return;
  auto* sprite = hit->gameObject().GetComponent<SpriteRenderer>();
  // The point must lie in the sprite's bounds as well as the collider, so a collider larger than
  // its picture does not fill early.
  if (!sprite || !sprite->bounds().Contains(p)) return;
  FillGood(hit->gameObject());
}

void LevelSwipe::FillGood(GameObject& good) {
  StartCoroutine(IndicationSequence());
  if (IndiactionManager* im = IndiactionManager::instance.Get()) SetShown(im->Indication, false);

  // With its collider off the good is not found again, so later points of the swipe do not count
  // it twice.
  if (auto* c = good.GetComponent<Collider2D>()) c->SetEnabled(false);
  auto* sprite = good.GetComponent<SpriteRenderer>();
  if (OnlyActivate) {
    if (sprite) sprite->SetEnabled(true);
    Play(PlacingSound);
  } else {
    if (sprite) sprite->color = Color::White();
    DOPunchScale(good, {1.1f, 1.1f, 1}, 0.2f, 10, 1);
    Play(PlacingSound);
    PlayEmphasisPulse(world());
  }

  ::sb::Trays* rec = At(lunch, trayNo);
  if (rec) {
    auto& inside = rec->ItemsInsideTray;
    // A filled good must leave this list: TraysButtonPress hides everything still listed, and
    // would otherwise take away goods already placed.
    inside.erase(std::remove_if(inside.begin(), inside.end(),
                                [&](const Handle<GameObject>& h) { return h.Get() == &good; }),
                 inside.end());
  }
  if (!OnlyActivate) --hitCount;
  if (rec && rec->ItemsInsideTray.empty())
    if (auto* t = At(Trays, trayNo)) SetShown(*t, false);
  if (rec)
    if (auto* stock = At(rec->ItemsInGrid, hitCount)) {
      // Hide before erasing, because stock points into the vector. Erasing the last entry keeps
      // the list as long as hitCount, so reopening the tray loads the right number.
      SetShown(*stock, false);
      if (!OnlyActivate) rec->ItemsInGrid.erase(rec->ItemsInGrid.begin() + hitCount);
    }
  if (rec && rec->ItemsInGrid.empty() && NextObjectToActivate && !isAllPartsActive) {
    // A level whose last tray has no further tray or part simply has nothing more to show.
    if (auto* part = At(NextPartsofKit, trayNo)) ScaleTo(*part, 1, 1, Ease::OutBounce);
    Play(PartActiveSound);
    if (auto* t = At(Trays, trayNo)) SetShown(*t, false);
    if (auto* next = At(Trays, trayNo + 1)) SetShown(*next, true);
    ++ActiveParts;
    // From here on an emptied grid reveals no further part or tray.
    if (ActiveParts == TotalPartsToActive) isAllPartsActive = true;
  }

  ++taskCount;
  if (taskCount == requiredTask) {
    world().log().Info("Level Completed");
    SetHudShown(false);
    StartCoroutine(FilledSequence());
  }
}

Sequence LevelSwipe::IndicationSequence() {
  co_await WaitSeconds{0.25f};
  if (gameManager* gm = gameManager::instance.Get()) {
    SetShown(gm->SwipeHandIndication, false);
    // Keeps later tray presses from bringing the swipe hand back through their ShowIndication
    // branch.
    gm->ShowIndication = false;
  }
  for (auto& t : Trays) SetBoxCollider(t, true);
}

Sequence LevelSwipe::FilledSequence() {
  for (auto& ps : MachineFilledParticles)
    if (ParticleSystem* s = ps.Get()) s->Play();
  for (auto& o : ItemsTrays)
    if (GameObject* g = o.Get()) DOMoveX(*g, -20, 1.5f).SetEase(Ease::OutFlash);
  // The trays slide for 1.5 seconds, so the door hints appear half a second before they come to
  // rest.
  co_await WaitSeconds{1};
  SetShown(DoorCloseIndicator, true);
  SetShown(DoorCloseArrow, true);
}

void LevelSwipe::CloseTheDoor() {
  PlayButtonSound();
  SetShown(DoorCloseArrow, false);
  SetShown(DoorCloseIndicator, false);
  if (GameObject* d = Door.Get())
    DOLocalMove(*d, kDoorClosed, 1).SetEase(Ease::Linear).OnComplete(this, [this] {
      // The button takes presses only after the door has finished closing, so the machine cannot
      // be switched on with the door open.
      SetBoxCollider(PowerButton, true);
      SetShown(PowerButtonIndication, true);
    });
}

void LevelSwipe::TurnOnMachine() {
  if (GameObject* m = VendingMachine.Get()) DOShakeRotation(*m, 1, {2, 2, 2}, 50, 10, true);
  PlayButtonSound();
  for (auto& l : MachineTrayLights) SetShown(l, true);
  for (auto& ps : MachineOnParticles)
    if (ParticleSystem* s = ps.Get()) s->Play();
  SetShown(PowerButtonIndication, false);
  if (GameObject* b = PowerButton.Get())
    if (auto* s = b->GetComponent<SpriteRenderer>()) s->sprite = GreenPowerButton;
  // A second press would start another CompletionSequence and report the win again.
  SetBoxCollider(PowerButton, false);
  StartCoroutine(CompletionSequence());
}

Sequence LevelSwipe::CompletionSequence() {
  co_await WaitSeconds{1};
  // Paused in the very frame the second ran out: the controller would drop the win, and the
  // machine, already switched on, offers nothing more to press. Report it after the pause.
  while (gameManager* gm = gameManager::instance.Get()) {
    if (gm->gameStatus != GameStatus::Pause) break;
    co_await NextFrame{};
  }
  // Looked up again because the loop also ends when the manager has gone.
  if (gameManager* gm = gameManager::instance.Get()) gm->OnLevelComplete();
}

void LevelSwipe::OnScaleLoop() {
  GameObject* b = NextButton.Get();
  if (!b) return;
  // One beat lasts 1.4 seconds, 0.7 down and 0.7 up, and then starts itself again. NextButton is
  // looked up at each stage, so the loop ends once the handle is empty.
  DOScale(*b, 0.5f, 0.7f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    if (GameObject* nb = NextButton.Get())
      DOScale(*nb, 1, 0.7f).SetEase(Ease::OutBounce).OnComplete(this, [this] { OnScaleLoop(); });
  });
}

// Steps through the effects in order. The index is raised before use, so three effects play as 1,
// 2, 0, 1; an empty list stays at 0 and plays nothing.
void LevelSwipe::RandomParticleGenerator() {
  ++paticelIndex;
  if (paticelIndex >= static_cast<int>(MachineFilledParticles.size())) paticelIndex = 0;
  world().log().Info("INex of particle : " + std::to_string(paticelIndex));
  if (auto* ps = At(MachineFilledParticles, paticelIndex))
    if (ParticleSystem* s = ps->Get()) s->Play();
}

// The machine's own steps: the padlock, then with the door open a tray and a finger over its
// goods, tray after tray; the door and the power button. The code tasks and the keypad answer
// for themselves.
void LevelSwipe::NextMoves(std::vector<NextMove>& out) const {
  if (!Playing()) return;
  auto tap = [&](const Handle<GameObject>& h, const char* label) {
    if (const GameObject* o = h.Get(); o && TakesPresses(*o)) out.push_back(TapOn(*o, label));
  };
  tap(LockedKeypad, "open the lock");
  tap(DoorCloseArrow, "close the door");
  tap(PowerButton, "power on");
  const GameObject* items = Items.Get();
  if (!doorOpen_ || !items || !items->activeInHierarchy() || taskCount >= requiredTask) return;
  std::vector<const GameObject*> goods;
  for (auto& rec : lunch)
    for (auto& h : rec.ItemsInsideTray)
      if (const GameObject* g = h.Get(); g && TakesPresses(*g)) goods.push_back(g);
  if (!goods.empty()) {
    // Sorting by x turns the goods into one left-to-right sweep, which starts at the leftmost.
    std::sort(goods.begin(), goods.end(), [](const GameObject* a, const GameObject* b) {
      return a->position().x < b->position().x;
    });
    NextMove m = TapOn(*goods.front(), "slide over the goods");
    m.kind = NextMove::Kind::Rub;
    for (const GameObject* g : goods) m.path.push_back(g->position());
    out.push_back(std::move(m));
    return;
  }
  // No goods out: a tray that is not open already.
  const GameObject* pick = nullptr;
  for (auto& t : Trays) {
    const GameObject* g = t.Get();
    if (!g || !TakesPresses(*g)) continue;
    auto* ctl = g->GetComponent<TraysController>();
    // The first tray that is not active wins. If all are active, the first pressable one is
    // offered, though pressing it closes it: active then idle picks the second, active then active
    // the first.
    if (!ctl || ctl->TrayType != ControllerTray::ActiveTray) {
      pick = g;
      break;
    }
    if (!pick) pick = g;
  }
  if (pick) out.push_back(TapOn(*pick, "open a tray"));
}

}  // namespace sb
