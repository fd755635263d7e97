#include <gtest/gtest.h>

#include "core/gameManager.h"
#include "effects/MyButton.h"
#include "game/GameTypes.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

// A press on a world sprite forwards its message; the machine's controller is a handy receiver
// whose handlers show what arrived.
class MyButtonTest : public ::testing::Test {
 protected:
  HeadlessGame game;
  GameObject* level = nullptr;
  LevelSwipe* ls = nullptr;
  GameObject* button = nullptr;
  MyButton* my = nullptr;
  GameObject* popupCanvas = nullptr;

  void SetUp() override {
    RegisterGameTypes();
    level = &game.w().CreateObject("Level");
    ls = &level->AddComponent<LevelSwipe>();
    popupCanvas = &game.w().CreateObject("PopupCanvas");
    ls->MachineLockedPopupCanvas = popupCanvas;
    button = &game.w().CreateObject("Button");
    button->AddComponent<SpriteRenderer>();
    button->AddComponent<BoxCollider2D>();
    my = &button->AddComponent<MyButton>();
    my->targetObject = level;
  }
  void Press() { game.Tap(game.WorldToScreen(button->position())); }
};

TEST_F(MyButtonTest, SendsItsMessageWithOrWithoutTheNumber) {
  my->methodName = "MachineLocked_Ok";
  Press();
  EXPECT_FALSE(popupCanvas->activeSelf());

  // 0 is a real argument; only -1 means none. A press while not playing changes nothing, so
  // the tray number is read back from a level that is playing.
  GameObject& gmHost = game.w().CreateObject("GameManager");
  gmHost.SetActive(false);
  auto& gm = gmHost.AddComponent<gameManager>();
  gameManager::instance = &gm;
  gm.SetStatus(GameStatus::GamePlaying);
  ls->trayNo = 5;
  ls->MachineOpen();
  my->methodName = "TraysButtonPress";
  my->parameterInt = 0;
  Press();
  EXPECT_EQ(ls->trayNo, 0);
  EXPECT_EQ(game.svc.log.Errors(), 0);
}

TEST_F(MyButtonTest, TheSharedSwitchSilencesEveryButton) {
  my->methodName = "MachineLocked_Ok";
  MyButton::myButtonSetting = true;
  Press();
  EXPECT_TRUE(popupCanvas->activeSelf());
}

}  // namespace
}  // namespace sb
