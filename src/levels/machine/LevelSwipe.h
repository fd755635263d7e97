#pragma once
// The controller of a vending-machine level: from the locked keypad through the code task, the
// opened door, the trays and the finger sliding over the goods, to the closed door and the
// machine switched on. It is the one component that reports a won machine level.
#include <string>
#include <vector>

#include "core/NextMove.h"
#include "levels/machine/Trays.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/render/Effects.h"
#include "platform/scene/Instance.h"

namespace sb {

class LevelSwipe : public Component, public NextMoveSource {
 public:
  static inline Instance<LevelSwipe> instance;

  std::vector<Handle<GameObject>> Trays;       // tray buttons; index = tray number
  std::vector<Handle<GameObject>> ItemsTrays;  // scenery that slides away once filled
  Handle<GameObject> Items;
  bool DemoIndication = false;
  std::vector<::sb::Trays> lunch;  // per tray number
  int trayNo = 0;
  int hitCount = 0;
  int requiredTask = 0;
  int taskCount = 0;
  Handle<GameObject> NextButton;
  bool NextObjectToActivate = false;
  bool OnlyActivate = false;
  std::vector<Handle<GameObject>> NextPartsofKit;
  int TotalPartsToActive = 0;
  int ActiveParts = 0;
  Handle<GameObject> DoorCloseIndicator;
  Handle<GameObject> DoorCloseArrow;
  Handle<GameObject> Door;
  Handle<GameObject> PowerButtonIndication;
  Handle<GameObject> PowerButton;
  std::string GreenPowerButton;  // the switched-on sprite
  Handle<GameObject> VendingMachine;
  std::vector<Handle<GameObject>> MachineTrayLights;
  Handle<AudioSource> PlacingSound;
  Handle<AudioSource> PartActiveSound;
  Handle<AudioSource> TrayClickSound;
  std::vector<Handle<ParticleSystem>> MachineFilledParticles;
  std::vector<Handle<ParticleSystem>> MachineOnParticles;
  Handle<GameObject> LockedKeypad;
  Handle<GameObject> MachineLockedPopup;
  Handle<GameObject> MachineLockedPopupCanvas;
  Handle<GameObject> Minigame;
  // A second code task that the first one's OK brings on instead of the keypad (the finale's
  // two-step question); empty for a one-step level.
  Handle<GameObject> SecondTask;
  Handle<GameObject> MachineKeypad;
  Handle<GameObject> KeypadPanel;
  Handle<GameObject> KeypadIndication;
  std::string MachinePassword;

  static constexpr Vec3 kDoorOpen{-11, 4.44f, 0};
  static constexpr Vec3 kDoorClosed{-0.41f, 4.44f, 0};

  void Awake() override;
  void Update() override;
  void NextMoves(std::vector<NextMove>& out) const override;

  void TraysButtonPress(int TrayNumber);
  void LockedKeypadClicked();
  void MachineLocked_Ok();
  void KeypadClicked();
  void MachineOpen();
  void CloseTheDoor();
  void TurnOnMachine();
  void OnScaleLoop();
  void RandomParticleGenerator();

 private:
  void FillGood(GameObject& good);
  void TryFillAt(Vec2 p);
  void PointSwipeHand(const Handle<GameObject>& hand);
  // A press on the still-locked machine (its mud, its glass) answers by pointing at the padlock.
  void PointAtPadlock(Vec2 p);
  Sequence IndicationSequence();
  Sequence FilledSequence();
  Sequence CompletionSequence();

  int paticelIndex = 0;
  bool isAllPartsActive = false;
  int itemscounter = 0;
  bool doorOpen_ = false;
  // The finger's last point while it is down, in world units.
  bool swiping_ = false;
  Vec2 lastSwipe_;
  static constexpr float kSwipeSpacing = 0.1f;  // well under the narrowest good
  static constexpr int kMaxSwipeSteps = 400;
  // Where the swipe hand's middle sits from a good, in canvas pixels: left of it, a little
  // low, so the fingertip touches the good.
  static constexpr float kSwipeHandReach = 130, kSwipeHandDrop = 20;
};

}  // namespace sb
