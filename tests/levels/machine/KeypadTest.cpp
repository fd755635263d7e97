/*
 * Drives a Keypad inside a small level by calling its methods directly and moving the game clock
 * by hand. A typed code goes from the key presses into the label, the confirm step compares it
 * with the level's code, and the result shows up as label text, colour, sounds and the level's
 * items being switched on. Build must run first in each test, since the fixture's pointers are
 * null until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MachineTestWorld.h"
#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

class KeypadTest : public MachineTestWorld {
 protected:
  LevelSwipe* ls = nullptr;
  GameObject* door = nullptr;
  GameObject* items = nullptr;
  GameObject* panel = nullptr;
  Keypad* keypad = nullptr;
  Text* label = nullptr;

  // The level and the panel are created inactive and switched on last, with the label, the
  // password and the links already set. The keypad is never handed the code here, yet it holds it
  // once the panel is on, so MachinePassword has to be set before that.
  void Build(const std::string& code) {
    GameObject& level = Obj("Level", false);
    ls = &level.AddComponent<LevelSwipe>();
    door = &Obj("Door", true, &level);
    door->SetLocalPosition(LevelSwipe::kDoorClosed);
    items = &Obj("Items", false, &level);
    panel = &Obj("Keypad", false, &level);
    label = &Obj("Label", true, panel).AddComponent<Text>();
    keypad = &panel->AddComponent<Keypad>();
    keypad->inputText = label;
    ls->Door = door;
    ls->Items = items;
    ls->MachineKeypad = panel;
    ls->MachinePassword = code;
    level.SetActive(true);
    panel->SetActive(true);  // the code task's OK brings it up
  }
  void Type(const std::string& keys) {
    for (char c : keys) keypad->OnButtonPress(std::string(1, c));
  }
  // Items starts inactive, so finding it active means that the level has opened.
  bool MachineOpened() const { return items->activeSelf(); }
};

TEST_F(KeypadTest, TakesTheLevelsCodeAndFourCharactersAtMost) {
  Build("4821");
  EXPECT_EQ(keypad->actualPassword, "4821");
  EXPECT_EQ(Keypad::instance.Get(), keypad);
  Type("48215");
  EXPECT_EQ(label->text, "4821");
  EXPECT_EQ(Played("button"), 4);  // the fifth press is silent
}

TEST_F(KeypadTest, RightCodeIsGrantedInGreenAndOpensHalfASecondLater) {
  Build("4821");
  Type("4821");
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Granted!");
  EXPECT_EQ(label->color, Color::Green());
  // The entry is emptied at once, while the label goes on showing the verdict.
  EXPECT_EQ(keypad->typed(), "");
  // The two waits bracket the half second: nothing has opened at 0.45 s, and everything has at
  // 0.55 s.
  game.Seconds(0.45f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(MachineOpened());
  game.Seconds(0.1f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(MachineOpened());
  game.Seconds(1.05f);
  EXPECT_EQ(door->localPosition(), LevelSwipe::kDoorOpen);
}

TEST_F(KeypadTest, WrongCodeIsDeniedInRedThenClearsWhatWasTypedMeanwhile) {
  Build("4821");
  Type("48");
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Denied!");
  EXPECT_EQ(label->color, Color::Red());
  game.Seconds(0.2f);
  Type("12");
  EXPECT_EQ(label->text, "12");
  // This brings the time since the denial to 0.55 s. The clearing it scheduled still runs and
  // takes the freshly typed 12 with it.
  game.Seconds(0.35f);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(label->color, Color::Black());
  EXPECT_FALSE(MachineOpened());

  // The next try starts from an empty entry.
  Type("4821");
  // Had 12 stayed in the entry, the limit of four characters would have given 1248 here.
  EXPECT_EQ(label->text, "4821");
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Granted!");
}

// A double tap on OK: the code was right, so nothing says "not that" while the door opens.
TEST_F(KeypadTest, SecondConfirmRightAfterTheCodeChangesNothing) {
  Build("4821");
  keypad->DeniedSound = &Sound("wrong");
  Type("4821");
  keypad->CheckPassword();
  // The first confirm has already emptied the entry, so comparing again would set an empty string
  // against 4821 and deny it.
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Granted!");
  EXPECT_EQ(Played("wrong"), 0);
  game.Seconds(0.55f);
  EXPECT_TRUE(MachineOpened());
}

// The words are for grown-ups: a wrong code is also a sound and a shake of the display, which
// comes back to rest, a second wrong try included.
TEST_F(KeypadTest, WrongCodeIsHeardAndTheDisplayShakesItsHead) {
  Build("4821");
  GameObject& display = Obj("Display", true, panel);
  display.SetLocalPosition({0, 450, 0});
  keypad->Display = &display;
  keypad->DeniedSound = &Sound("wrong");
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Type("12");
    keypad->CheckPassword();
    EXPECT_EQ(Played("wrong"), attempt + 1);
    // The shake ends where it began, so the largest sideways offset is recorded frame by frame;
    // the final position alone would not show any movement.
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
      game.Frames(1);
      widest = std::max(widest, std::abs(display.localPosition().x));
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_EQ(display.localPosition(), (Vec3{0, 450, 0}));
  }
  EXPECT_EQ(label->text, "");
}

TEST_F(KeypadTest, ComparesWholeStrings) {
  struct Case {
    std::string code, typed;
    bool granted;
  };
  // A missing or partial entry is refused, letter case counts, and an empty code is matched by
  // confirming without a single key.
  const Case cases[] = {
      {"4821", "", false}, {"4821", "482", false}, {"", "", true}, {"AB12", "ab12", false}};
  for (const Case& c : cases) {
    Build(c.code);
    Type(c.typed);
    keypad->CheckPassword();
    EXPECT_EQ(label->text, c.granted ? "Access Granted!" : "Access Denied!")
        << "code '" << c.code << "' typed '" << c.typed << "'";
  }
}

TEST_F(KeypadTest, LongCodesOnlyByAutoFillAndClearIsSilent) {
  Build("123456");
  // Only 1234 gets in, which is not equal to the six-character code.
  Type("123456");
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Denied!");
  game.Seconds(0.55f);

  // Counting from here leaves out the earlier presses: the 9 adds one sound, Clear adds none, and
  // AutoFill adds the second.
  const int before = Played("button");
  Type("9");
  keypad->Clear();
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(keypad->typed(), "");
  EXPECT_EQ(Played("button"), before + 1);

  keypad->AutoFill();
  EXPECT_EQ(label->text, "123456");
  EXPECT_EQ(Played("button"), before + 2);
  keypad->CheckPassword();
  EXPECT_EQ(label->text, "Access Granted!");
  game.Seconds(0.55f);
  EXPECT_TRUE(MachineOpened());
}

}  // namespace
}  // namespace sb::testing
