/*
 * Calls the option handlers of the question panels directly, then steps game time and reads the
 * marks' scales, the HUD, the buttons, the recorded sounds and the game status. Panel builds a
 * hidden question with its popup, sounds and four buttons and then activates it; ticks and crosses
 * are added afterwards, because Mark parents them to the current `panel`. Time checks come in
 * pairs just before and just after a step is due, which pins down both order and delay. A test
 * that builds several panels has to reset the shared state between them: the options, the HUD, the
 * status and the recorder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../machine/MachineTestWorld.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/questions/CorrectPicture.h"
#include "levels/questions/MathQuestion.h"
#include "levels/questions/OrangeValue.h"
#include "levels/questions/Riddle.h"
#include "levels/questions/ShadowPuzzle.h"
#include "levels/questions/WhatComesNext.h"
#include "platform/ui/UI.h"

namespace sb::testing {
namespace {

// One question panel of a machine level: the marks start at scale 0, the options are buttons.
class QuestionPanelsTest : public MachineTestWorld {
 protected:
  GameObject* panel = nullptr;
  GameObject* popup = nullptr;
  GameObject* keypad = nullptr;
  GameObject* keypadHint = nullptr;
  // Panel appends here and never clears, so a test building a second panel empties it first;
  // otherwise Locked would judge the earlier buttons too.
  std::vector<GameObject*> options;

  void SetUp() override {
    MachineTestWorld::SetUp();
    auto level = LevelWithKeypad();
    keypad = level.keypad;
    keypadHint = level.hint;
  }

  // Needs `panel` to be set already; the zero scale means not shown yet.
  GameObject& Mark(const std::string& name) {
    GameObject& o = Obj(name, true, panel);
    o.SetLocalScale({0, 0, 0});
    return o;
  }
  // T needs a Buttons list even when withButtons is false, since that is an ordinary run-time test
  // and the line is compiled either way.
  template <class T>
  T& Panel(bool withButtons) {
    panel = &Obj("Question", false);
    T& q = panel->AddComponent<T>();
    popup = &Mark("CodePopup");
    q.CodePopup = popup;
    q.SuccessSound = &Sound("success");
    q.WrongSound = &Sound("wrong");
    for (int i = 0; i < 4; ++i) {
      options.push_back(&Obj("Option" + std::to_string(i + 1), true, panel));
      options.back()->AddComponent<Button>();
      // Without this the buttons exist but the question does not know them, so it cannot lock
      // them.
      if (withButtons) q.Buttons.push_back(options.back());
    }
    panel->SetActive(true);
    return q;
  }
  // True when no button is still enabled, which also holds for an empty list; call it only after
  // Panel.
  bool Locked() const {
    for (auto* o : options)
      if (o->GetComponent<Button>()->enabled()) return false;
    return true;
  }
};

TEST_F(QuestionPanelsTest, RightAnswerGrowsTheTickThenThePopup) {
  struct Case {
    const char* name;
    bool locks;
  };
  // The last two do not lock here because they are built without their Buttons list. With the list
  // they do lock, as PictureAndOrangesLockOnTheFirstChoice checks.
  const Case cases[] = {{"MathQuestion", true},
                        {"Riddle", true},
                        {"WhatComesNext", true},
                        {"CorrectPicture", false},
                        {"OrangeValue", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.clear();
    // Clearing the recorder lets each case expect exactly one success sound, and the HUD is shown
    // again because an earlier case may have hidden it.
    game.svc.recorder.Clear();
    hud->SetActive(true);
    GameObject* tick = nullptr;
    // The handlers have different names, so each branch stores its own call. The captured
    // reference stays good after the branch ends, as it refers to the component in the world and
    // not to a local object.
    std::function<void()> answer;
    const std::string name = c.name;
    if (name == "MathQuestion") {
      auto& q = Panel<MathQuestion>(true);
      q.Tick = tick = &Mark("Tick");
      answer = [&q] { q.CorrectOptionClicked(); };
    } else if (name == "Riddle") {
      auto& q = Panel<Riddle>(true);
      q.Tick = tick = &Mark("Tick");
      answer = [&q] { q.CorrectOption(); };
    } else if (name == "WhatComesNext") {
      auto& q = Panel<WhatComesNext>(true);
      q.Option3Tick = tick = &Mark("Tick");
      answer = [&q] { q.Option3Clicked(); };
    } else if (name == "CorrectPicture") {
      auto& q = Panel<CorrectPicture>(false);
      q.Option1Tick = tick = &Mark("Tick");
      answer = [&q] { q.Option1Clicked(); };
    } else {
      auto& q = Panel<OrangeValue>(false);
      q.Option1Tick = tick = &Mark("Tick");
      answer = [&q] { q.Option1Clicked(); };
    }
    answer();
    EXPECT_EQ(Played("success"), 1);
    EXPECT_EQ(Locked(), c.locks);
    // Only the number question whose answer keeps the HUD is OrangeValue.
    EXPECT_EQ(hud->activeSelf(), name == "OrangeValue");
    // The tick fills the first second and the popup the next: at 1.02 s the popup has barely
    // begun, at 2.04 s it is full.
    game.Seconds(1.02f);
    EXPECT_NEAR(ScaleOf(*tick), 1, 1e-3);
    EXPECT_LT(ScaleOf(*popup), 0.5f);
    game.Seconds(1.02f);
    EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);
    // A right answer gives the code but does not end the level.
    EXPECT_EQ(gm->gameStatus, GameStatus::GamePlaying);
  }
}

TEST_F(QuestionPanelsTest, MathQuestionAddsTheAnswerPictureAndForgivesWrongOptions) {
  auto& q = Panel<MathQuestion>(true);
  q.Tick = &Mark("Tick");
  GameObject& answer = Obj("Answer", true, panel);
  // White but fully transparent, so the later comparison with opaque white proves that the answer
  // made it visible.
  answer.AddComponent<Image>().color = {1, 1, 1, 0};
  q.Answer = &answer;

  // Two wrong answers under each setting give four sounds but two pulses.
  for (int vibration : {0, 1}) {
    Vibration(vibration);
    q.WrongOption();
    q.WrongOption();
  }
  EXPECT_EQ(Played("wrong"), 4);
  EXPECT_EQ(Pulses(), 2);  // only while vibration is on
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(Locked());
  // Twice the delay after which a wrong Riddle answer fails the level, so a late failure would
  // show up here.
  game.Seconds(2);
  EXPECT_EQ(gm->gameStatus, GameStatus::GamePlaying);

  // Four wrong options have left the question open, and the right one still wins it.
  q.CorrectOptionClicked();
  EXPECT_EQ(answer.GetComponent<Image>()->color, Color::White());
  EXPECT_TRUE(Locked());
  game.Seconds(2.05f);
  EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);
}

TEST_F(QuestionPanelsTest, WrongAnswerCrossesLocksAndFailsASecondLater) {
  auto& q = Panel<Riddle>(true);
  q.Tick = &Mark("Tick");
  GameObject& cross = Mark("Cross2");
  q.Cross2 = &cross;
  q.WrongOption2();
  EXPECT_EQ(Played("wrong"), 1);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_TRUE(Locked());
  // Brackets the failure: still playing at 0.95 s, over by 1.05 s, when the cross is full as well.
  game.Seconds(0.95f);
  EXPECT_EQ(gm->gameStatus, GameStatus::GamePlaying);
  game.Seconds(0.1f);
  EXPECT_NEAR(ScaleOf(cross), 1, 1e-3);
  EXPECT_EQ(gm->gameStatus, GameStatus::GameOver);
}

TEST_F(QuestionPanelsTest, ShadowAndNextNumberWrongAnswersAlsoLockAndFail) {
  for (const std::string name : {"ShadowPuzzle", "WhatComesNext"}) {
    SCOPED_TRACE(name);
    options.clear();
    // The first pass ends in GameOver, so the second has to be put back into play.
    gm->SetStatus(GameStatus::GamePlaying);
    hud->SetActive(true);
    GameObject* cross = nullptr;
    // The HUD this panel is expected to hide: the level's by default, replaced below by
    // ShadowPuzzle's own.
    GameObject* shownHud = hud;
    if (name == "ShadowPuzzle") {
      auto& q = Panel<ShadowPuzzle>(true);
      q.Option2Cross = cross = &Mark("Cross2");
      q.Hud = shownHud = &Obj("OwnHud", true);
      q.Option2Clicked();
    } else {
      auto& q = Panel<WhatComesNext>(true);
      q.Option4Cross = cross = &Mark("Cross4");
      q.Option4Clicked();
    }
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(shownHud->activeSelf());
    EXPECT_EQ(Played("wrong"), 1);
    game.Seconds(0.95f);
    EXPECT_EQ(gm->gameStatus, GameStatus::GamePlaying);
    game.Seconds(0.1f);
    EXPECT_NEAR(ScaleOf(*cross), 1, 1e-3);
    EXPECT_EQ(gm->gameStatus, GameStatus::GameOver);
    // Keeps the first panel's wrong sound out of the second pass's count of one.
    game.svc.recorder.Clear();
    panel->SetActive(false);
  }
}

TEST_F(QuestionPanelsTest, ShadowPuzzleUsesItsOwnHudAndKeypad) {
  auto& q = Panel<ShadowPuzzle>(true);
  q.Option3Tick = &Mark("Tick");
  GameObject& cross = Mark("Cross1");
  q.Option1Cross = &cross;
  GameObject& ownHud = Obj("OwnHud", true);
  GameObject& ownKeypad = Obj("OwnKeypad", false);
  GameObject& ownHint = Obj("OwnHint", false);
  // These stand in for the level's HUD and keypad, so a panel that reached for the shared ones
  // would be caught below.
  q.Hud = &ownHud, q.keypad = &ownKeypad, q.keypadIndication = &ownHint;

  q.Option3Clicked();
  EXPECT_FALSE(ownHud.activeSelf());
  // The level's HUD must be untouched, as the puzzle hides only the one it was given.
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(Locked());
  game.Seconds(2.05f);
  EXPECT_NEAR(ScaleOf(*popup), 1, 1e-3);

  q.Ok_Pressed();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(ownHud.activeSelf());
  EXPECT_TRUE(ownKeypad.activeSelf());
  EXPECT_TRUE(ownHint.activeSelf());
  // Ok opens the puzzle's own keypad and leaves the level's closed.
  EXPECT_FALSE(keypad->activeSelf());
  EXPECT_EQ(Played("button"), 1);
}

TEST_F(QuestionPanelsTest, WhatComesNextShowsTheAnswerNumber) {
  auto& q = Panel<WhatComesNext>(true);
  q.Option3Tick = &Mark("Tick");
  Text& label = Obj("Answer", true, panel).AddComponent<Text>();
  // A placeholder different from the answer, so the check can only pass if the handler writes the
  // text. No time is stepped, so it has to do so at once.
  label.text = "?";
  q.txt = &label;
  q.Option3Clicked();
  EXPECT_EQ(label.text, "20");
}

// The right picture and the oranges lock their options on the first choice, right or wrong, as
// the other panels do: a stray second tap must not turn a won code into a lost level.
TEST_F(QuestionPanelsTest, PictureAndOrangesLockOnTheFirstChoice) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    options.clear();
    // Passing true hands over the buttons, without which there would be nothing to lock.
    auto& q = Panel<CorrectPicture>(true);
    q.Option1Tick = &Mark("Tick");
    q.Option2Cross = &Mark("Cross2");
    q.BG = &Obj("BG", true, panel);
    right ? q.Option1Clicked() : q.Option2Clicked();
    // Checked before any frame runs: the lock has to come with the choice itself, not with the
    // marks that grow later.
    EXPECT_TRUE(Locked());
    options.clear();
    auto& o = Panel<OrangeValue>(true);
    o.Option1Tick = &Mark("Tick");
    o.Option3Cross = &Mark("Cross3");
    right ? o.Option1Clicked() : o.Option3Clicked();
    EXPECT_TRUE(Locked());
  }
}

TEST_F(QuestionPanelsTest, OrangeValueOnlyTheThirdOptionHidesTheHud) {
  struct Case {
    int option;
    bool hudShown;
  };
  // Option 1, the right answer, also keeps the HUD; RightAnswerGrowsTheTickThenThePopup covers it.
  const Case cases[] = {{2, true}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    options.clear();
    auto& q = Panel<OrangeValue>(false);
    q.Option2Cross = &Mark("Cross2"), q.Option3Cross = &Mark("Cross3");
    q.Option4Cross = &Mark("Cross4");
    // Shown again for each case, or option 4 would start with the HUD that option 3 hid.
    hud->SetActive(true);
    if (c.option == 2) q.Option2Clicked();
    if (c.option == 3) q.Option3Clicked();
    if (c.option == 4) q.Option4Clicked();
    EXPECT_EQ(hud->activeSelf(), c.hudShown);
    // The question was built without its Buttons list, so the options stay enabled whichever is
    // chosen.
    EXPECT_FALSE(Locked());
  }
}

TEST_F(QuestionPanelsTest, OkBringsBackTheKeypadAndIsSilentWithoutTheAudioService) {
  auto& q = Panel<Riddle>(true);
  // Hidden by hand, since no option is answered here; showing it again is then the work of Ok
  // alone.
  hud->SetActive(false);
  // Ok must still close the panel and open the keypad with no service to play its click. The next
  // test's SetUp sets the instance again.
  SoundsManager::instance = nullptr;
  q.Ok_Pressed();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(keypad->activeSelf());
  EXPECT_TRUE(keypadHint->activeSelf());
  // Counted without a clip name, so a sound of any kind would fail this.
  EXPECT_EQ(game.svc.recorder.Count("audio.play"), 0);
}

}  // namespace
}  // namespace sb::testing
