/*
 * Runs a whole machine level, built from plain objects, through its stages: locked keypad, door
 * opening, tray choice, sliding over goods, door closing and power button. Button presses are made
 * by calling LevelSwipe directly, while filling goes through simulated pointer input, one frame
 * per event. Build leaves the door closed and BuildOpen continues until it is open, which the tray
 * and sliding tests need. Timed effects are checked by advancing the game clock just short of
 * their end or just past it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MachineTestWorld.h"
#include "levels/machine/IndiactionManager.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/TraysController.h"
#include "platform/render/Effects.h"

namespace sb::testing {
namespace {

// A two-tray machine level built in code: four goods per tray on two shelves, four stock
// entries drawn on each tray button.
class LevelSwipeTest : public MachineTestWorld {
 protected:
  static constexpr int kPerTray = 4;
  GameObject* root = nullptr;
  LevelSwipe* ls = nullptr;
  GameObject* trays[2] = {};
  // These lists keep every good and stock entry at its original index. The level's own lists in
  // lunch shrink as goods are filled, so the tests can't look objects up there.
  std::vector<GameObject*> goods[2], stock[2];
  // Unlike the pointers above, these have no starting value, so nothing may read them before Build
  // has run.
  GameObject *machine, *door, *items, *power, *powerHint, *doorHint, *doorArrow, *light;
  GameObject *lockedKeypad, *popup, *popupCanvas, *minigame, *keypad, *keypadHint, *scenery;
  GameObject* parts[2] = {};
  std::vector<ParticleSystem*> filled;
  ParticleSystem* onParticles = nullptr;

  // The level as it stands once its door has opened.
  void BuildOpen(int required, bool nextObjectToActivate = false) {
    Build(required, nextObjectToActivate);
    ls->MachineOpen();
    // The door takes about a second to slide, so 1.05 s leaves it at rest in the open position.
    game.Seconds(1.05f);
  }
  // Everything hangs under an inactive root that is switched on only after all fields are set, so
  // the level starts with complete data. The single frame afterwards lets it settle before a test
  // acts.
  void Build(int required, bool nextObjectToActivate = false) {
    root = &Obj("Level", false);
    ls = &root->AddComponent<LevelSwipe>();
    machine = &Obj("Machine", true, root);
    door = &Obj("Door", true, machine);
    door->SetLocalPosition(LevelSwipe::kDoorClosed);
    items = &Obj("Items", false, root);
    scenery = &Obj("TrayRow", true, root);
    for (int t = 0; t < 2; ++t) {
      trays[t] = &Touchable("Tray" + std::to_string(t), {-2.0f + 4.0f * t, -6, 0}, true, scenery);
      trays[t]->AddComponent<TraysController>().TrayType = ControllerTray::IdelTray;
      trays[t]->GetComponent<BoxCollider2D>()->SetEnabled(false);
      Trays rec;
      for (int i = 0; i < kPerTray; ++i) {
        // Goods stand at x = -3, -1.5, 0 and 1.5, with tray 0's row at y = 3 and tray 1's at y =
        // 1. A straight slide along one row therefore never crosses the other.
        GameObject& g = Touchable("Good", {-3.0f + 1.5f * i, 3.0f - 2.0f * t, 0}, false, items);
        g.tag = "BoxItem";
        g.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.4f};
        goods[t].push_back(&g);
        rec.ItemsInsideTray.push_back(&g);
        stock[t].push_back(&Obj("Stock", true, trays[t]));
        rec.ItemsInGrid.push_back(stock[t].back());
      }
      ls->Trays.push_back(trays[t]);
      // The record is added once both of its lists are full. Index t ties together the tray, its
      // lunch record and its part, so the three lists must be filled in the same order.
      ls->lunch.push_back(rec);
      parts[t] = &Obj("Part" + std::to_string(t), true, machine);
      parts[t]->SetLocalScale({0, 0, 0});
      ls->NextPartsofKit.push_back(parts[t]);
    }
    // In this mode the second tray starts hidden, so that its appearance can be put down to the
    // first one's stock running out.
    if (nextObjectToActivate) trays[1]->SetActive(false);
    power = &Touchable("Power", {4, 1, 0}, true, machine);
    // The power button can't be touched at first; closing the door is what should enable its
    // collider.
    power->GetComponent<BoxCollider2D>()->SetEnabled(false);
    powerHint = &Obj("PowerHint", false, root);
    doorHint = &Obj("DoorHint", false, root);
    doorArrow = &Obj("DoorArrow", false, root);
    light = &Obj("Light", false, machine);
    lockedKeypad = &Obj("LockedKeypad", true, machine);
    popupCanvas = &Obj("PopupCanvas", true, root);
    popup = &Obj("Popup", true, popupCanvas);
    popup->SetLocalScale({0, 0, 0});
    minigame = &Obj("Minigame", false, root);
    keypad = &Obj("Keypad", false, root);
    keypadHint = &Obj("KeypadHint", false, root);
    for (int i = 0; i < 3; ++i) {
      filled.push_back(&Obj("Filled", true, root).AddComponent<ParticleSystem>());
      ls->MachineFilledParticles.push_back(filled.back());
    }
    onParticles = &Obj("On", true, root).AddComponent<ParticleSystem>();

    // The row that holds both trays is listed as one object, so moving it carries the trays along.
    ls->ItemsTrays = {scenery};
    ls->Items = items;
    ls->requiredTask = required;
    ls->NextObjectToActivate = nextObjectToActivate;
    ls->TotalPartsToActive = 2;
    ls->DoorCloseIndicator = doorHint;
    ls->DoorCloseArrow = doorArrow;
    ls->Door = door;
    ls->PowerButtonIndication = powerHint;
    ls->PowerButton = power;
    ls->GreenPowerButton = "shape:star";
    ls->VendingMachine = machine;
    ls->MachineTrayLights = {light};
    ls->PlacingSound = &Sound("place");
    ls->PartActiveSound = &Sound("part");
    ls->TrayClickSound = &Sound("tray");
    ls->MachineOnParticles = {onParticles};
    ls->LockedKeypad = lockedKeypad;
    ls->MachineLockedPopup = popup;
    ls->MachineLockedPopupCanvas = popupCanvas;
    ls->Minigame = minigame;
    ls->MachineKeypad = keypad;
    ls->KeypadIndication = keypadHint;
    ls->MachinePassword = "1234";
    root->SetActive(true);
    game.Frames(1);
  }

  // Finger held down and sliding over the given goods, one frame each.
  void Slide(const std::vector<GameObject*>& over) {
    w().input.PointerDown(Screen(*over.front()));
    game.Frames(1);
    for (size_t i = 1; i < over.size(); ++i) {
      w().input.PointerMove(Screen(*over[i]));
      game.Frames(1);
    }
    w().input.PointerUp(Screen(*over.back()));
    game.Frames(1);
  }
  static bool ColliderOn(const GameObject* o) {
    return o->GetComponent<BoxCollider2D>()->enabled();
  }
  ControllerTray TypeOf(int t) const { return trays[t]->GetComponent<TraysController>()->TrayType; }
};

TEST_F(LevelSwipeTest, LockedKeypadLeadsThroughTheCodeTaskToTheOpenDoor) {
  // Two trays of four goods make 8, so no test that requires 8 finishes the level before both
  // trays are used up.
  Build(8);
  EXPECT_EQ(LevelSwipe::instance.Get(), ls);
  EXPECT_TRUE(keypadHint->activeSelf());

  ls->LockedKeypadClicked();
  EXPECT_FALSE(lockedKeypad->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(keypadHint->activeSelf());
  EXPECT_EQ(Played("button"), 1);
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);

  ls->MachineLocked_Ok();
  EXPECT_TRUE(minigame->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(popupCanvas->activeSelf());
  EXPECT_EQ(Played("button"), 2);

  keypad->SetActive(true);
  // Set before the door opens, because opening is the moment when the tray hand appears.
  ls->DemoIndication = true;
  ls->MachineOpen();
  EXPECT_FALSE(keypad->activeSelf());
  EXPECT_TRUE(items->activeSelf());
  EXPECT_TRUE(trayHand->activeSelf());
  game.Seconds(0.5f);
  EXPECT_GT(door->localPosition().x, LevelSwipe::kDoorOpen.x);
  game.Seconds(0.55f);
  EXPECT_EQ(door->localPosition(), LevelSwipe::kDoorOpen);
}

TEST_F(LevelSwipeTest, KeypadTapOpensWithoutACode) {
  Build(8);
  // Switched on by hand to show that the keypad tap also puts the code task away.
  minigame->SetActive(true);
  ls->KeypadClicked();
  EXPECT_FALSE(keypadHint->activeSelf());
  EXPECT_FALSE(minigame->activeSelf());
  EXPECT_TRUE(items->activeSelf());
  EXPECT_EQ(Played("button"), 1);
  game.Seconds(1.05f);
  EXPECT_EQ(door->localPosition(), LevelSwipe::kDoorOpen);
}

class TrayPressWhileNotPlaying : public LevelSwipeTest,
                                 public ::testing::WithParamInterface<GameStatus> {};

TEST_P(TrayPressWhileNotPlaying, DoesNothingNotEvenTheClick) {
  Build(8);
  Vibration(1);
  gm->SetStatus(GetParam());
  ls->TraysButtonPress(1);
  EXPECT_EQ(Played("tray"), 0);
  EXPECT_EQ(Pulses(), 0);
  EXPECT_EQ(ls->trayNo, 0);
  EXPECT_EQ(TypeOf(1), ControllerTray::IdelTray);
  EXPECT_FALSE(goods[1][0]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Statuses, TrayPressWhileNotPlaying,
                         ::testing::Values(GameStatus::Start, GameStatus::Pause,
                                           GameStatus::GameOver, GameStatus::LevelComplete));

// Until the code opens the door the trays are part of a locked machine.
TEST_F(LevelSwipeTest, TraysIgnorePressesUntilTheDoorOpens) {
  Build(8);
  ls->DemoIndication = true;
  ls->TraysButtonPress(0);
  EXPECT_EQ(Played("tray"), 0);
  EXPECT_EQ(TypeOf(0), ControllerTray::IdelTray);
  EXPECT_FALSE(goods[0][0]->activeSelf());
  EXPECT_FALSE(swipeHand->activeSelf());

  ls->MachineOpen();
  EXPECT_TRUE(trayHand->activeSelf());
  // No time has passed since MachineOpen: presses count as soon as opening starts, not once the
  // door has finished sliding.
  ls->TraysButtonPress(0);
  EXPECT_EQ(TypeOf(0), ControllerTray::ActiveTray);
  EXPECT_TRUE(goods[0][0]->activeSelf());
  EXPECT_FALSE(trayHand->activeSelf());
  EXPECT_TRUE(swipeHand->activeSelf());
}

// A flick moves further between two frames than a good is wide: every good under the path is
// filled, once each, whichever way the finger goes.
TEST_F(LevelSwipeTest, AFlickFillsEveryGoodItPassesOver) {
  BuildOpen(8);
  ls->TraysButtonPress(0);
  // The finger jumps from x = 1.5 to x = -3 in one frame, so the two goods in between never get a
  // pointer position of their own.
  Slide({goods[0][3], goods[0][0]});
  EXPECT_EQ(ls->taskCount, 4);
  EXPECT_EQ(Played("place"), 4);
  for (GameObject* g : goods[0]) EXPECT_FALSE(ColliderOn(g));

  // A new press starts a new path: nothing between the last release and it is filled.
  ls->TraysButtonPress(1);
  // Two separate taps at the ends of the row add 2 to the 4 already filled. If the path ran on
  // from the release to the next press, the middle two would be filled as well and the count would
  // be 8.
  w().input.PointerDown(Screen(*goods[1][0]));
  game.Frames(1);
  w().input.PointerUp(Screen(*goods[1][0]));
  game.Frames(1);
  w().input.PointerDown(Screen(*goods[1][3]));
  game.Frames(1);
  w().input.PointerUp(Screen(*goods[1][3]));
  game.Frames(1);
  EXPECT_EQ(ls->taskCount, 6);
  EXPECT_TRUE(ColliderOn(goods[1][1]));
  EXPECT_TRUE(ColliderOn(goods[1][2]));
}

TEST_F(LevelSwipeTest, OnlyThePressedTrayChangesItsType) {
  BuildOpen(8);
  Vibration(1);
  ls->TraysButtonPress(0);
  EXPECT_EQ(Played("tray"), 1);
  EXPECT_EQ(Pulses(), 1);
  EXPECT_EQ(TypeOf(0), ControllerTray::ActiveTray);
  // The press loads hitCount with the number of goods on the tray, and each good filled later
  // takes one off.
  EXPECT_EQ(ls->hitCount, kPerTray);
  EXPECT_TRUE(goods[0][3]->activeSelf());
  game.Seconds(0.55f);
  EXPECT_NEAR(ScaleOf(*trays[0]), 1.2f, 1e-3);

  // Tray 2 after tray 1: tray 1 looks deselected but keeps ActiveTray.
  ls->TraysButtonPress(1);
  game.Seconds(0.55f);
  EXPECT_EQ(TypeOf(0), ControllerTray::ActiveTray);
  EXPECT_NEAR(ScaleOf(*trays[0]), 1, 1e-3);
  EXPECT_FALSE(goods[0][0]->activeSelf());
  EXPECT_TRUE(goods[1][0]->activeSelf());
  EXPECT_NEAR(ScaleOf(*trays[1]), 1.2f, 1e-3);

  // So its next press deselects it, and the one after opens it again.
  ls->TraysButtonPress(0);
  // Deselecting tray 0 also hides the goods of tray 1, which was the one on show.
  EXPECT_EQ(TypeOf(0), ControllerTray::IdelTray);
  EXPECT_FALSE(goods[0][0]->activeSelf());
  EXPECT_FALSE(goods[1][0]->activeSelf());
  ls->TraysButtonPress(0);
  EXPECT_EQ(TypeOf(0), ControllerTray::ActiveTray);
  EXPECT_TRUE(goods[0][0]->activeSelf());

  // An undefined tray only becomes idle on its first press.
  trays[1]->GetComponent<TraysController>()->TrayType = ControllerTray::NotDefine;
  ls->TraysButtonPress(1);
  EXPECT_EQ(TypeOf(1), ControllerTray::IdelTray);
  EXPECT_FALSE(goods[1][0]->activeSelf());
}

TEST_F(LevelSwipeTest, SlidingFillsEachGoodOnceAndEmptiesTheStockFromTheEnd) {
  BuildOpen(8);
  Vibration(1);
  // Both hints are switched on beforehand, so finding them off later shows that filling a good
  // cleared them.
  gm->ShowIndication = true;
  swipeHand->SetActive(true);
  ls->TraysButtonPress(0);
  EXPECT_FALSE(trayHand->activeSelf());
  Slide({goods[0][0], goods[0][1], goods[0][2]});

  EXPECT_EQ(ls->taskCount, 3);
  EXPECT_EQ(Played("place"), 3);
  // One pulse comes from the tray press and three from the goods.
  EXPECT_EQ(Pulses(), 1 + 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ColliderOn(goods[0][i]));
    EXPECT_EQ(goods[0][i]->GetComponent<SpriteRenderer>()->color, Color::White());
  }
  // hitCount went from 4 to 1 while stock entries 3, 2 and 1 were hidden in that order, leaving
  // entry 0.
  EXPECT_EQ(ls->hitCount, 1);
  EXPECT_TRUE(stock[0][0]->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(stock[0][i]->activeSelf()) << i;
  EXPECT_EQ(ls->lunch[0].ItemsInGrid.size(), 1u);
  EXPECT_EQ(ls->lunch[0].ItemsInsideTray.size(), 1u);

  // Back over the filled goods: nothing more happens.
  Slide({goods[0][2], goods[0][1], goods[0][0]});
  EXPECT_EQ(ls->taskCount, 3);
  EXPECT_EQ(Played("place"), 3);

  // A quarter second after the first good the hand hint has gone and the trays are live.
  game.Seconds(0.3f);
  EXPECT_FALSE(swipeHand->activeSelf());
  EXPECT_FALSE(gm->ShowIndication);
  EXPECT_TRUE(ColliderOn(trays[0]));
  EXPECT_TRUE(ColliderOn(trays[1]));
}

// Reveal mode: a touch only switches the good's picture on; the stock is left as it is, so the
// same entry is the one hidden each time.
TEST_F(LevelSwipeTest, RevealModeOnlySwitchesGoodsOn) {
  BuildOpen(8);
  Vibration(1);
  ls->OnlyActivate = true;
  // No tray is pressed here, so the goods are made active by hand with their pictures off. That is
  // also why hitCount is still 0 at the end.
  for (GameObject* g : goods[0]) {
    g->SetActive(true);
    g->GetComponent<SpriteRenderer>()->SetEnabled(false);
  }
  Slide({goods[0][0], goods[0][1]});

  EXPECT_EQ(ls->taskCount, 2);
  EXPECT_EQ(Played("place"), 2);
  EXPECT_EQ(Pulses(), 0);
  for (int i = 0; i < 2; ++i) {
    auto* sprite = goods[0][i]->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(sprite->enabled());
    // The good keeps its pale colour, whereas normal filling turns it white.
    EXPECT_NE(sprite->color, Color::White());
    EXPECT_FALSE(ColliderOn(goods[0][i]));
  }
  EXPECT_FALSE(goods[0][2]->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(ls->hitCount, 0);
  EXPECT_FALSE(stock[0][0]->activeSelf());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(stock[0][i]->activeSelf()) << i;
  EXPECT_EQ(ls->lunch[0].ItemsInGrid.size(), 4u);
  // The list of goods still shrinks by one per touch, from 4 to 2, although the stock list keeps
  // all four entries.
  EXPECT_EQ(ls->lunch[0].ItemsInsideTray.size(), 2u);
}

TEST_F(LevelSwipeTest, SwipeNeedsAHeldFingerAndALiveGame) {
  BuildOpen(8);
  GameObject& hintHost = Obj("HintHost", false);
  GameObject& hint = Obj("SwipeHint", false);
  // The hint is assigned while its host is inactive, because activating the host is what shows it.
  hintHost.AddComponent<IndiactionManager>().Indication = &hint;
  hintHost.SetActive(true);
  EXPECT_TRUE(hint.activeSelf());
  ls->TraysButtonPress(0);

  // The pointer moves over a good without having been pressed, which must not fill it.
  w().input.PointerMove(Screen(*goods[0][0]));
  game.Frames(2);
  EXPECT_EQ(ls->taskCount, 0);

  gm->SetStatus(GameStatus::Pause);
  Slide({goods[0][0], goods[0][1]});
  EXPECT_EQ(ls->taskCount, 0);

  gm->SetStatus(GameStatus::GamePlaying);
  Slide({goods[0][0]});
  EXPECT_EQ(ls->taskCount, 1);
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(LevelSwipeTest, UsedUpStockShowsTheNextTrayAndPart) {
  BuildOpen(8, true);
  ls->TraysButtonPress(0);
  // Three of the four entries are used, so one is left and the changeover must not have happened
  // yet.
  Slide({goods[0][0], goods[0][1], goods[0][2]});
  EXPECT_EQ(ls->lunch[0].ItemsInGrid.size(), 1u);
  EXPECT_FALSE(trays[1]->activeSelf());
  EXPECT_EQ(Played("part"), 0);

  Slide({goods[0][3]});
  EXPECT_TRUE(ls->lunch[0].ItemsInGrid.empty());
  EXPECT_EQ(Played("part"), 1);
  // The used-up tray goes away in the same step that brings in the next one.
  EXPECT_FALSE(trays[0]->activeSelf());
  EXPECT_TRUE(trays[1]->activeSelf());
  EXPECT_EQ(ls->ActiveParts, 1);
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(*parts[0]), 1, 1e-3);
  EXPECT_EQ(ScaleOf(*parts[1]), 0);

  // The last tray has no tray after it: its parts count up and nothing breaks.
  ls->TraysButtonPress(1);
  Slide({goods[1][0], goods[1][1], goods[1][2], goods[1][3]});
  EXPECT_EQ(ls->ActiveParts, 2);
  EXPECT_EQ(ls->ActiveParts, ls->TotalPartsToActive);
  EXPECT_EQ(ls->taskCount, 8);
}

TEST_F(LevelSwipeTest, TheLastRequiredGoodEndsTheFillingAndLaterGoodsAreIgnored) {
  // Three required goods on a tray of four leave one over, to be tried after the level has its
  // fill.
  BuildOpen(3);
  ls->TraysButtonPress(0);
  Slide({goods[0][0], goods[0][1]});
  EXPECT_TRUE(hud->activeSelf());
  Slide({goods[0][2]});
  EXPECT_TRUE(game.svc.log.Contains("Level Completed"));
  EXPECT_FALSE(hud->activeSelf());
  for (auto* p : filled) EXPECT_EQ(p->playCount(), 1);

  // The waits of 0.9 s and 0.15 s place the door hint about one second after the last good.
  game.Seconds(0.9f);
  EXPECT_FALSE(doorHint->activeSelf());
  game.Seconds(0.15f);
  EXPECT_TRUE(doorHint->activeSelf());
  EXPECT_TRUE(doorArrow->activeSelf());
  game.Seconds(0.5f);
  EXPECT_NEAR(scenery->position().x, -20, 1e-3);

  // This good is still active and its collider is on, so only the finished count keeps it from
  // being filled.
  Slide({goods[0][3]});
  EXPECT_EQ(ls->taskCount, 3);
  EXPECT_TRUE(ColliderOn(goods[0][3]));
  EXPECT_EQ(Played("place"), 3);
  EXPECT_EQ(game.svc.log.Count("Level Completed"), 1);
}

TEST_F(LevelSwipeTest, ClosedDoorArmsThePowerButtonWhichEndsTheLevel) {
  Build(3);
  // The state after filling is set up by hand, hints shown and door open, so that closing can be
  // tested without playing the earlier stages.
  doorHint->SetActive(true);
  doorArrow->SetActive(true);
  door->SetLocalPosition(LevelSwipe::kDoorOpen);
  ls->CloseTheDoor();
  EXPECT_EQ(Played("button"), 1);
  EXPECT_FALSE(doorHint->activeSelf());
  EXPECT_FALSE(doorArrow->activeSelf());
  // Halfway through the slide the button is still dead. It comes alive only when the door has
  // closed, at 1.05 s in total.
  game.Seconds(0.5f);
  EXPECT_FALSE(ColliderOn(power));
  game.Seconds(0.55f);
  EXPECT_NEAR(door->localPosition().x, LevelSwipe::kDoorClosed.x, 1e-4);
  EXPECT_TRUE(ColliderOn(power));
  EXPECT_TRUE(powerHint->activeSelf());

  ls->TurnOnMachine();
  EXPECT_EQ(Played("button"), 2);
  EXPECT_TRUE(light->activeSelf());
  EXPECT_EQ(onParticles->playCount(), 1);
  EXPECT_FALSE(powerHint->activeSelf());
  EXPECT_EQ(power->GetComponent<SpriteRenderer>()->sprite, "shape:star");
  EXPECT_FALSE(ColliderOn(power));
  // A few frames in, the machine is tilted by its shaking, which a check after the end could miss.
  game.Frames(5);
  EXPECT_NE(machine->localEulerAngles(), Vec3{});
  // The game is still being played at this point and is won within the next 0.1 s, so the win is
  // delayed and doesn't come with the press itself.
  game.Seconds(0.85f);
  EXPECT_EQ(gm->gameStatus, GameStatus::GamePlaying);
  game.Seconds(0.1f);
  EXPECT_EQ(gm->gameStatus, GameStatus::LevelComplete);
}

TEST_F(LevelSwipeTest, FilledParticlesAreCycledInTurn) {
  Build(3);
  // The index moves on before it is used, so the first call plays entry 1 and entry 0 comes up
  // only after wrapping round from 2.
  const int expected[] = {1, 2, 0, 1};
  int plays[3] = {0, 0, 0};
  for (int idx : expected) {
    SCOPED_TRACE(idx);
    ls->RandomParticleGenerator();
    ++plays[idx];
    // All three counts are compared each time, so a burst from the wrong system fails the test
    // too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(filled[i]->playCount(), plays[i]);
  }
  // The log line's text is the game's own.
  EXPECT_TRUE(game.svc.log.Contains("INex of particle : 2"));
}

TEST_F(LevelSwipeTest, NextButtonPulsesWithoutEnd) {
  Build(3);
  GameObject& next = Obj("Next", true, root);
  ls->NextButton = &next;
  ls->OnScaleLoop();
  // The samples at 0.72, 1.42 and 2.12 s fall close to the turning points: small, full size, small
  // again. The third shows that the pulse starts over after a full cycle, and the tolerance allows
  // for not hitting the turns exactly.
  game.Seconds(0.72f);
  EXPECT_NEAR(ScaleOf(next), 0.5f, 0.02f);
  game.Seconds(0.7f);
  EXPECT_NEAR(ScaleOf(next), 1, 0.02f);
  game.Seconds(0.7f);
  EXPECT_NEAR(ScaleOf(next), 0.5f, 0.02f);
}

}  // namespace
}  // namespace sb::testing
