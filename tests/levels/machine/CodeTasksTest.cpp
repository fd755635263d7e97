/*
 * Takes a wire repair and a cleaning task from opening to the keypad by calling their handlers and
 * stepping time past each animation stage. Both follow one path: the panel is put together while
 * inactive, and switching it on starts the intro. Finishing the work hides the HUD and leads in
 * timed stages to the code popup. OK_Pressed then closes the panel, brings the HUD back and opens
 * the keypad with its normal hint. The level with the keypad must therefore exist before a task
 * starts, which SetUp ensures.
 */
#include <gtest/gtest.h>

#include "MachineTestWorld.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/MachineCleaning.h"
#include "levels/machine/MachineRepair.h"
#include "platform/render/Effects.h"

namespace sb::testing {
namespace {

// The repair and cleaning tasks, each on a panel of a level whose keypad they hand over to.
class CodeTasksTest : public MachineTestWorld {
 protected:
  GameObject* keypad = nullptr;
  GameObject* keypadHint = nullptr;
  GameObject* lockedHint = nullptr;

  void SetUp() override {
    MachineTestWorld::SetUp();
    auto level = LevelWithKeypad();
    keypad = level.keypad;
    keypadHint = level.hint;
    lockedHint = level.lockedHint;
  }
  // Starts at scale zero, so any later size proves that the task itself made the object grow.
  GameObject& Shrunk(const std::string& name, GameObject* parent) {
    GameObject& o = Obj(name, true, parent);
    o.SetLocalScale({0, 0, 0});
    return o;
  }
};

TEST_F(CodeTasksTest, RepairShowsTheCodeOnlyAfterTheThirdWire) {
  GameObject& panel = Obj("Repair", false);
  auto& r = panel.AddComponent<MachineRepair>();
  GameObject* broken[3];
  GameObject* fixed[3];
  GameObject* hints[3];
  for (int i = 0; i < 3; ++i) {
    broken[i] = &Obj("Broken", true, &panel);
    fixed[i] = &Obj("Fixed", false, &panel);
    hints[i] = &Obj("Hint", true, &panel);
  }
  // Broken wire, repaired wire and hint of one colour share an index: 0 red, 1 blue, 2 black.
  r.RedBrokenWire = broken[0], r.BlueBrokenWire = broken[1], r.BlackBrokenWire = broken[2];
  r.RedRepairedWire = fixed[0], r.BlueRepairedWire = fixed[1], r.BlackRepairedWire = fixed[2];
  r.RedIndication = hints[0], r.BlueIndication = hints[1], r.BlackIndication = hints[2];
  GameObject& bg = Shrunk("BG", &panel);
  GameObject& cap = Shrunk("Cap", &panel);
  GameObject& popup = Shrunk("Popup", &panel);
  r.BG = &bg, r.Cap = &cap, r.CodePopup = &popup;
  r.SuccessSound = &Sound("success");
  // Everything is wired before this line, because activation starts the component and with it the
  // one-second growth of the background.
  panel.SetActive(true);
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(bg), 1, 1e-3);

  // Red and black first, leaving out the middle one: the order of the taps must not matter, and
  // each tap may change only its own colour.
  r.RedWireTapped();
  r.BlackWireTapped();
  EXPECT_FALSE(broken[0]->activeSelf());
  EXPECT_TRUE(fixed[2]->activeSelf());
  EXPECT_FALSE(hints[2]->activeSelf());
  EXPECT_TRUE(hints[1]->activeSelf());
  EXPECT_EQ(Played("success"), 2);
  // Longer than the whole reveal of about three seconds, so a sequence wrongly started by the
  // second wire would be visible by now.
  game.Seconds(4);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(ScaleOf(cap), 0);
  EXPECT_EQ(ScaleOf(popup), 0);

  r.BlueWireTapped();
  // One frame is enough for the HUD to go, while the rest follows in stages.
  game.Frames(1);
  EXPECT_FALSE(hud->activeSelf());
  // The stages take a second each and do not overlap: the cap grows, then the background shrinks,
  // then the popup grows. The extra 0.05 s carries every later check past the end of its stage.
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(cap), 1, 1e-3);
  EXPECT_EQ(ScaleOf(popup), 0);
  game.Seconds(1.0f);
  EXPECT_NEAR(ScaleOf(bg), 0, 1e-3);
  game.Seconds(1.0f);
  EXPECT_NEAR(ScaleOf(popup), 1, 1e-3);
  EXPECT_FALSE(hud->activeSelf());

  r.OK_Pressed();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(keypad->activeSelf());
  EXPECT_TRUE(keypadHint->activeSelf());
  EXPECT_FALSE(lockedHint->activeSelf());
  EXPECT_EQ(Played("button"), 1);
}

TEST_F(CodeTasksTest, CleaningClothArrivesThenLeavesWhenTheDirtIsGone) {
  GameObject& panel = Obj("Cleaning", false);
  auto& c = panel.AddComponent<MachineCleaning>();
  GameObject& cloth = Obj("Cloth", true, &panel);
  cloth.SetPosition({-10, -6, 0});
  auto& drag = cloth.AddComponent<DragObjects>();
  // The cloth cannot be dragged until it has arrived; the task enables this component itself at
  // the end of the slide.
  drag.SetEnabled(false);
  GameObject& door = Obj("Door", true, &panel);
  auto& shine = door.AddComponent<ShinyEffect>();
  shine.SetEnabled(false);
  GameObject& popup = Shrunk("Popup", &panel);
  GameObject& dust = Obj("Dust", true, &panel);
  c.CleaningCloth = &cloth, c.Door = &door, c.CodePopup = &popup, c.MaskingDust = &dust;
  panel.SetActive(true);
  EXPECT_EQ(MachineCleaning::instance.Get(), &c);
  // The cloth slides from x = -10 to 0 in one second and keeps its own height of -6.
  game.Seconds(1.05f);
  EXPECT_EQ(cloth.position(), Vec3(0, -6, 0));
  EXPECT_TRUE(drag.enabled());

  // Called directly in place of wiping off the dirt. Dragging must stop at once, or a finger could
  // hold the cloth back while it leaves.
  c.ClothOut();
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(drag.enabled());
  // The cloth leaves on the far side, at x = 10. Only then does the door shine, and the popup
  // takes the second after that.
  game.Seconds(1.05f);
  EXPECT_EQ(cloth.position(), Vec3(10, -6, 0));
  EXPECT_TRUE(shine.enabled());
  game.Seconds(1.05f);
  EXPECT_NEAR(ScaleOf(popup), 1, 1e-3);

  c.OK_Pressed();
  EXPECT_FALSE(panel.activeSelf());
  // The dust stays until the popup is confirmed and goes together with the panel.
  EXPECT_FALSE(dust.activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(keypad->activeSelf());
  EXPECT_TRUE(keypadHint->activeSelf());
  EXPECT_FALSE(lockedHint->activeSelf());
  EXPECT_EQ(Played("button"), 1);
}

}  // namespace
}  // namespace sb::testing
