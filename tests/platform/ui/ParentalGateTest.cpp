/*
 * Drives a parental gate inside a headless game through its on-screen keypad and checks when a
 * requested address reaches the app service behind it. The fixture puts the gate in the world's
 * app service slot, while the recorder behind the gate counts the addresses that really get
 * opened. A test calls OpenURL, runs a frame, then answers or closes the panel and looks at the
 * gate, the recorder and the scene.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessGame.h"
#include "platform/ui/ParentalGate.h"
#include "platform/ui/UI.h"

namespace sb {
namespace {

constexpr const char* kUrl = "https://www.example.org/privacy-policy.html";

class Gate : public ::testing::Test {
 protected:
  void SetUp() override {
    gate.Attach(&g.w());
    g.w().services.app = &gate;
  }
  // Types a number on the gate's keypad the way a grown-up would, then OK.
  void Answer(int n) {
    for (char c : std::to_string(n)) Press("ParentalGate/Card/Key" + std::string(1, c));
    Press("ParentalGate/Card/OK");
  }
  // The assertion ends this helper alone; the calling test runs on after a missed tap.
  void Press(const std::string& path) { ASSERT_TRUE(g.TapObject(path)) << path; }
  int Opened() const { return g.svc.recorder.Count("app.openurl"); }
  // Needs an open gate, since it reads the panel. The result keeps to the two digits the keypad
  // takes: 42 gives 43, but 99 gives 98 instead of 100.
  int WrongAnswer() const {
    int a = gate.panel()->answer();
    return a == 99 ? 98 : a + 1;
  }

  // Declared before the gate, whose initialiser takes g.svc.app; members are built in this order
  // and destroyed in reverse.
  HeadlessGame g;
  ParentalGate gate{g.svc.app};
};

TEST_F(Gate, AsksASumInWordsAndOpensTheAddressOnlyForTheRightAnswer) {
  g.Frames(1);
  gate.OpenURL(kUrl);
  g.Frames(1);
  ASSERT_TRUE(gate.isOpen());
  EXPECT_EQ(Opened(), 0);
  ParentalGatePanel& p = *gate.panel();
  EXPECT_GE(p.answer(), 10);  // never a single key
  const std::string question = p.questionLabel->text;
  EXPECT_NE(question.find(NumberInWords(p.first)), std::string::npos) << question;
  EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;

  Answer(p.answer());
  g.Frames(1);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_EQ(g.svc.recorder.Count("app.openurl", kUrl), 1);
  EXPECT_EQ(g.Find("ParentalGate"), nullptr);
}

TEST_F(Gate, WrongAnswersAskAgainAndTheThirdClosesTheGate) {
  gate.OpenURL(kUrl);
  g.Frames(1);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // The answer is read from the panel anew for each try, so the loop holds whether or not the
    // sum changes.
    Answer(WrongAnswer());
    ASSERT_TRUE(gate.isOpen()) << attempt;
    // Digits left over would use up the two-digit limit of the next try.
    EXPECT_TRUE(gate.panel()->typed.empty());
  }
  Answer(WrongAnswer());
  g.Frames(1);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_EQ(Opened(), 0);
}

TEST_F(Gate, EraseAndTheTwoDigitLimitShapeTheTypedAnswer) {
  gate.OpenURL(kUrl);
  g.Frames(1);
  ParentalGatePanel& p = *gate.panel();
  for (const char* key : {"Key1", "Key2", "Key3"}) Press(std::string("ParentalGate/Card/") + key);
  EXPECT_EQ(p.typed, "12");
  EXPECT_EQ(p.answerLabel->text, "12");
  Press("ParentalGate/Card/Erase");
  EXPECT_EQ(p.typed, "1");
  Press("ParentalGate/Card/OK");  // an incomplete answer is still an answer
  // A typed 1 against a sum of, say, 14 counts as one wrong answer.
  EXPECT_EQ(p.wrongAnswers, p.answer() == 1 ? 0 : 1);
}

// Closing by the button or the back key: nothing opens and the game is as it was.
class GateCancel : public Gate, public ::testing::WithParamInterface<bool> {};

TEST_P(GateCancel, LeavesTheGameWhereItWas) {
  // A game screen with one big button under the gate.
  GameObject& canvas = g.w().CreateObject("Game");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
  GameObject& play = g.w().CreateObject("Play", &canvas);
  play.AddComponent<RectTransform>().sizeDelta = {600, 600};
  play.AddComponent<Image>();
  Button& button = play.AddComponent<Button>();
  Component& owner = play.AddComponent<Text>();
  int presses = 0;
  button.onClick.AddListener(&owner, [&presses] { ++presses; });
  g.Frames(1);
  // Proves that the button works uncovered, so the unchanged count under the gate means something.
  ASSERT_TRUE(g.TapObject("Game/Play"));
  ASSERT_EQ(presses, 1);

  gate.OpenURL(kUrl);
  g.Frames(1);
  ASSERT_TRUE(g.TapObject("Game/Play"));  // lands on the gate, not on the game
  EXPECT_EQ(presses, 1);

  if (GetParam()) {
    Press("ParentalGate/Card/Close");
  } else {
    g.w().input.PressBack();
    g.Frames(1);
  }
  g.Frames(1);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_EQ(Opened(), 0);
  EXPECT_TRUE(play.activeInHierarchy());
  // A count of 2 shows that nothing is left over the game to swallow the tap.
  ASSERT_TRUE(g.TapObject("Game/Play"));
  EXPECT_EQ(presses, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, GateCancel, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "CloseButton" : "BackKey"; });

TEST_F(Gate, OneGateAtATimeAndNoneWithoutAWorld) {
  gate.OpenURL(kUrl);
  gate.OpenURL("https://elsewhere.example/");
  g.Frames(1);
  int gates = 0;
  // A root already waiting to be destroyed is not counted as a gate.
  for (auto& r : g.w().roots()) gates += r->name == "ParentalGate" && !r->destroyPending();
  EXPECT_EQ(gates, 1);
  EXPECT_EQ(gate.panel()->url, kUrl);

  // Never attached to a world, so the request neither opens a panel nor reaches the app service
  // unasked.
  ParentalGate detached(g.svc.app);
  detached.OpenURL(kUrl);
  EXPECT_FALSE(detached.isOpen());
  EXPECT_EQ(Opened(), 0);
}

TEST_F(Gate, OtherServicesPassStraightThrough) {
  g.svc.app.packageId = "org.example.kids";
  EXPECT_EQ(gate.PackageId(), "org.example.kids");
  gate.Quit();
  EXPECT_TRUE(g.svc.app.quitRequested);
  gate.KeepScreenAwake(true);
  EXPECT_EQ(g.svc.recorder.Count("app.keepawake", "1"), 1);
}

TEST(NumberInWords, WritesTheGatesNumbers) {
  EXPECT_EQ(NumberInWords(0), "zero");
  EXPECT_EQ(NumberInWords(7), "seven");
  EXPECT_EQ(NumberInWords(13), "thirteen");
  EXPECT_EQ(NumberInWords(20), "twenty");
}

}  // namespace
}  // namespace sb
