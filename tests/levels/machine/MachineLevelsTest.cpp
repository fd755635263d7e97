#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../../core/LevelOrder.h"
#include "../../core/PassStory.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/TraysController.h"
#include "minigames/MiniJigsawManager.h"
#include "paint/PelmarMasking.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

// Every machine level of the main sequence, played in the gameplay scene with the finger only:
// locked keypad, code task, keypad, trays and sliding, door, power button, won level.
class MachineLevelsTest : public ::testing::Test {
 protected:
  HeadlessGame game;
  std::string level;

  void Start(const std::string& name) {
    const int index = test::LevelIndexOf(name);
    ASSERT_GE(index, 0) << name << " is not in the main sequence";
    RegisterGameTypes();
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Level_Number", index + 1);
    ASSERT_TRUE(game.Load("04Gameplay")) << ::testing::PrintToString(game.w().lastLoadErrors());
    sb::test::SkipStoryCard(game);
    game.Frames(2);
    level = "Levels/" + name;
  }
  GameObject* At(const std::string& path) const { return game.Find(level + "/" + path); }
  void Tap(const std::string& path) {
    ASSERT_NE(At(path), nullptr) << path;
    game.Tap(game.ScreenPointOf(*At(path)));
  }
  void DragTo(const std::string& piece, const std::string& target) {
    game.Drag(game.ScreenPointOf(*At(piece)), game.ScreenPointOf(*At(target)), 15);
  }
  LevelSwipe& Controller() const { return *At("")->GetComponent<LevelSwipe>(); }

  void Play(const std::string& name, const std::function<void()>& codeTask) {
    Start(name);
    ASSERT_TRUE(At("")->activeInHierarchy());
    ASSERT_EQ(LevelSwipe::instance.Get(), &Controller());

    Tap("Machine/LockedKeypad");
    game.Seconds(1.1f);
    Tap("LevelCanvas/LockedPopupCanvas/Popup/Card/OK");
    ASSERT_TRUE(Controller().Minigame->activeInHierarchy());
    // The code task's pop-up (the second step's, in a two-step task) shows this level's code,
    // one keycap picture per digit.
    GameObject* last =
        Controller().SecondTask ? Controller().SecondTask.Get() : Controller().Minigame.Get();
    std::string shown;
    for (Image* img : last->GetComponentsInChildren<Image>(true))
      if (img->gameObject().name.rfind("Digit", 0) == 0) shown += img->sprite.substr(0, 1);
    EXPECT_EQ(shown, Controller().MachinePassword);
    codeTask();
    ASSERT_FALSE(Controller().Minigame->activeInHierarchy());
    ASSERT_FALSE(last->activeInHierarchy());
    ASSERT_TRUE(Controller().MachineKeypad->activeInHierarchy());

    // The code the level asks for, typed key by key.
    const std::string code = Controller().MachinePassword;
    ASSERT_EQ(code.size(), 4u);
    for (char c : code) Tap(std::string("LevelCanvas/MachineKeypad/Key") + c);
    Tap("LevelCanvas/MachineKeypad/OkKey");
    game.Seconds(0.6f);
    ASSERT_TRUE(At("Machine/Items")->activeInHierarchy());
    game.Seconds(1.1f);

    // Every tray in turn, then the finger over its goods.
    LevelSwipe& ls = Controller();
    for (size_t t = 0; t < ls.Trays.size(); ++t) {
      const std::string tray = "TrayRow/Tray" + std::to_string(t);
      ASSERT_TRUE(At(tray)->activeInHierarchy()) << tray;
      Tap(tray);
      game.Frames(1);
      GameObject* first = At("Machine/Items/Good" + std::to_string(t) + "_0");
      game.w().input.PointerDown(game.ScreenPointOf(*first));
      game.Frames(1);
      for (int i = 1; i < 3; ++i) {
        GameObject* g = At("Machine/Items/Good" + std::to_string(t) + "_" + std::to_string(i));
        game.w().input.PointerMove(game.ScreenPointOf(*g));
        game.Frames(1);
      }
      game.w().input.PointerUp(game.ScreenPointOf(*first));
      game.Frames(1);
      game.Seconds(1.1f);
    }
    EXPECT_EQ(ls.taskCount, ls.requiredTask);
    game.Seconds(1.1f);
    ASSERT_TRUE(At("Machine/DoorCloseArrow")->activeInHierarchy());
    Tap("Machine/DoorCloseArrow");
    game.Seconds(1.1f);
    Tap("Machine/PowerButton");
    EXPECT_EQ(At("Machine/PowerButton")->GetComponent<SpriteRenderer>()->sprite, "🟢");
    game.Seconds(1.1f);
    EXPECT_EQ(gameManager::instance->gameStatus, GameStatus::LevelComplete);
    game.Seconds(1.5f);
    EXPECT_TRUE(game.Find("PopUpCanvas/Dialogs")->activeInHierarchy());
  }
  void OkOn(const std::string& popup) {
    game.Seconds(2.2f);
    Tap(popup + "/Card/OK");
  }
};

// Every machine level points at its padlock from the start; a press on the locked machine (the
// mud of the cleaning level, which cannot be rubbed yet) answers by popping that hint again.
TEST_F(MachineLevelsTest, EveryMachineLevelPointsAtItsPadlock) {
  for (const char* name : {"Level1", "Level3", "Level5", "Level7", "Level8", "Level10", "Level12",
                           "Level13", "Level14", "Level15", "Level16"}) {
    SCOPED_TRACE(name);
    Start(name);
    GameObject* hint = At("Machine/LockedKeypadHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    EXPECT_EQ(Controller().KeypadIndication.Get(), hint);
  }
  Start("Level10");
  GameObject* hint = At("Machine/LockedKeypadHint");
  const float rest = hint->localScale().x;
  game.Tap(game.WorldToScreen({-1, 3, 0}));  // the mud over the machine's glass
  float most = rest;
  for (int i = 0; i < 30; ++i) {
    game.Frames(1);
    most = std::max(most, hint->localScale().x);
  }
  EXPECT_GT(most, rest + 0.1f) << "the hint pops";
  EXPECT_NEAR(hint->localScale().x, rest, 1e-3) << "and comes back to its size";
  EXPECT_TRUE(hint->activeInHierarchy());

  // Once the padlock is open the same press says nothing more.
  Tap("Machine/LockedKeypad");
  EXPECT_FALSE(hint->activeInHierarchy());
  game.Seconds(1.1f);
  Tap("LevelCanvas/LockedPopupCanvas/Popup/Card/OK");
  game.Tap(game.WorldToScreen({-1, 3, 0}));
  game.Frames(5);
  EXPECT_FALSE(hint->activeInHierarchy());
}

TEST_F(MachineLevelsTest, Level1TutorialWithTheNumberQuestion) {
  Play("Level1", [&] {
    Tap("LevelCanvas/MathQuestion/Option2");  // wrong: it only buzzes
    Tap("LevelCanvas/MathQuestion/Option3");
    OkOn("LevelCanvas/MathQuestion/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level3WithTheRiddle) {
  Play("Level3", [&] {
    Tap("LevelCanvas/Riddle/Option2");
    OkOn("LevelCanvas/Riddle/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level5WithTheRepair) {
  Play("Level5", [&] {
    game.Seconds(1.1f);
    for (const char* wire : {"Red", "Blue", "Black"})
      Tap(std::string("LevelCanvas/MachineRepair/BG/") + wire + "BrokenWire");
    game.Seconds(2.2f);
    OkOn("LevelCanvas/MachineRepair/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level7WithTheMatchingPairs) {
  Play("Level7", [&] {
    // The task's backdrop keeps the finger off the trays underneath.
    Tap("TrayRow/Tray0");
    EXPECT_EQ(At("TrayRow/Tray0")->GetComponent<TraysController>()->TrayType,
              ControllerTray::IdelTray);
    for (const char* fruit : {"Apple", "Banana", "Grapes"})
      DragTo(std::string("MatchingPairs/") + fruit,
             std::string("MatchingPairs/") + fruit + "Shadow");
    game.Seconds(0.5f);
    OkOn("MatchingPairs/TaskCanvas/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level8WithThePlacing) {
  Play("Level8", [&] {
    DragTo("PlacingItems/Key", "PlacingItems/CoinSlot");  // wrong: shakes
    game.Seconds(1.2f);
    DragTo("PlacingItems/Coin", "PlacingItems/CoinSlot");
    game.Seconds(0.5f);
    OkOn("PlacingItems/TaskCanvas/CodePopup");
  });
}

// The cleaning level: the machine stands in its mud from the start with the lock showing through,
// and a child who rubs the mud itself, never aiming for the sponge, still wipes it: the sponge
// comes to the finger, follows it and wipes where it goes.
TEST_F(MachineLevelsTest, Level10WithTheCleaningRubbedByHand) {
  Start("Level10");
  ASSERT_TRUE(At("Dust")->activeInHierarchy());
  EXPECT_FALSE(At("Cleaning")->activeInHierarchy());
  game.Frames(1);
  Play("Level10", [&] {
    game.Seconds(1.2f);  // the sponge has arrived
    GameObject* sponge = At("Cleaning/Cloth");
    auto* mud = At("Dust")->GetComponent<PelmarMasking>();
    EXPECT_NEAR(sponge->position().y, -6, 0.01f);  // waiting below the mud
    auto& in = game.w().input;
    in.PointerDown(game.WorldToScreen({-3.85f, -3.3f, 0}));
    game.Frames(1);
    EXPECT_NEAR(sponge->position().x, -3.85f, 0.05f);
    EXPECT_NEAR(sponge->position().y, -3.3f, 0.05f);
    for (float y = -3.3f; y < 7.5f && !mud->completed; y += 1.15f)
      for (float x : {-3.85f, 3.85f}) {
        in.PointerMove(game.WorldToScreen({x, y, 0}));
        game.Frames(1);
        if (mud->completed) break;
        EXPECT_NEAR(sponge->position().x, x, 0.05f) << y;
      }
    EXPECT_TRUE(mud->completed);
    in.PointerUp(game.WorldToScreen({0, 7, 0}));
    game.Frames(1);
    game.Seconds(1.1f);
    EXPECT_NEAR(sponge->position().x, 10, 0.01f);  // the sponge has gone off to the side
    OkOn("Cleaning/CodeCanvas/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level12WithTheTwoPieceJigsaw) {
  Play("Level12", [&] {
    GameObject& hud = *game.Find("GameCanvas/HUD");
    GameObject& popup = *At("MiniJigsaw/TaskCanvas/CodePopup");
    // The pieces fly in over 3 s; before that a press lifts nothing.
    game.Seconds(1);
    DragTo("MiniJigsaw/Sets/Set0/Piece0", "MiniJigsaw/Board/Slot0");
    EXPECT_EQ(MiniJigsawManager::instance->PlacedPiecesNumber, 0);
    game.Seconds(2.1f);
    // Paused, the pieces do not move either.
    gameManager::gamePaused = true;
    DragTo("MiniJigsaw/Sets/Set0/Piece0", "MiniJigsaw/Board/Slot0");
    gameManager::gamePaused = false;
    EXPECT_EQ(MiniJigsawManager::instance->PlacedPiecesNumber, 0);
    DragTo("MiniJigsaw/Sets/Set0/Piece0", "MiniJigsaw/Board/Slot0");
    EXPECT_TRUE(hud.activeSelf());
    DragTo("MiniJigsaw/Sets/Set0/Piece1", "MiniJigsaw/Board/Slot1");
    EXPECT_EQ(game.svc.log.Count("puzzle solved"), 1);
    EXPECT_FALSE(hud.activeSelf());
    game.Seconds(0.8f);  // the drag itself ran a few frames past the placement
    EXPECT_EQ(popup.localScale().x, 0.0f);
    game.Seconds(1.3f);
    EXPECT_NEAR(popup.localScale().x, 1.0f, 1e-3f);
    Tap("MiniJigsaw/TaskCanvas/CodePopup/Card/OK");
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_TRUE(At("LevelCanvas/MachineKeypad/Hint")->activeInHierarchy());
  });
}

// The four picture and number questions that no earlier level asks.
TEST_F(MachineLevelsTest, Level13WithTheShadowPuzzle) {
  Play("Level13", [&] {
    Tap("LevelCanvas/ShadowPuzzle/Option3");
    OkOn("LevelCanvas/ShadowPuzzle/CodePopup");
  });
}

// The finale's two steps: the cakes to count bring the next-number question, which brings the code.
TEST_F(MachineLevelsTest, Level14WithCakesToCountThenWhatComesNext) {
  Play("Level14", [&] {
    Tap("LevelCanvas/CountCakes/Option2");
    OkOn("LevelCanvas/CountCakes/CodePopup");
    ASSERT_FALSE(Controller().MachineKeypad->activeInHierarchy());
    Tap("LevelCanvas/WhatComesNext/Option3");
    OkOn("LevelCanvas/WhatComesNext/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level15WithTheCorrectPicture) {
  Play("Level15", [&] {
    Tap("LevelCanvas/CorrectPicture/Option1");
    OkOn("LevelCanvas/CorrectPicture/CodePopup");
  });
}

TEST_F(MachineLevelsTest, Level16WithTheOrangeValue) {
  Play("Level16", [&] {
    Tap("LevelCanvas/OrangeValue/Option1");
    OkOn("LevelCanvas/OrangeValue/CodePopup");
  });
}

}  // namespace
}  // namespace sb::testing
