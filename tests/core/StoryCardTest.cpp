#include <map>
#include <set>
#include <string>

#include "GameplayFixture.h"
#include "core/StoryCard.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/physics/Physics2D.h"

namespace sb::test {
namespace {

constexpr const char* kStory = "PopUpCanvas/Story";
constexpr const char* kGo = "PopUpCanvas/Story/Panel/Go";

class Probe : public Component {
 public:
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

class StoryCardTest : public GameplayTest {
 protected:
  // A level with its story card, as a child meets it.
  void OpenWithCard(int levelNumber, int sound = 1) {
    StoreLevel(levelNumber);
    g.svc.settings.SetInt("Sound", sound);
    ASSERT_TRUE(g.Load("04Gameplay"));
    g.Frames(1);
  }
  int Spoken(const std::string& line) { return Count("audio.speak", line.c_str()); }
  std::string StoryLine() { return gm().StoryTxt[static_cast<size_t>(gm().LevelNumber)]; }
};

TEST_F(StoryCardTest, OpensEveryLevelReadsItsLineAndGoStartsTheLevel) {
  for (int level : {1, 2, 5}) {
    SCOPED_TRACE(level);
    OpenWithCard(level);
    EXPECT_TRUE(Shown(kStory));
    EXPECT_FALSE(Shown(kHud));
    EXPECT_EQ(Spoken(StoryLine()), 1);
    g.Seconds(3);
    EXPECT_EQ(g.Find("PopUpCanvas/Story/Panel/StoryText")->GetComponent<Text>()->text, StoryLine());
    Press(kGo);
    EXPECT_FALSE(Shown(kStory));
    EXPECT_TRUE(Shown(kHud));
    EXPECT_TRUE(gm().IsGameStart);
    EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  }
}

// Children who cannot read hear the line and see the picture: no level may go without either.
TEST_F(StoryCardTest, EveryLevelHasALineAndAPicture) {
  OpenWithCard(1);
  auto* card = g.Find(kStory)->GetComponent<sb::StoryCard>();
  ASSERT_TRUE(card);
  for (size_t i = 0; i < gm().AllLevelsData.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_LT(i, gm().StoryTxt.size());
    EXPECT_FALSE(gm().StoryTxt[i].empty());
    ASSERT_LT(i, card->Pictures.size());
    EXPECT_FALSE(card->Pictures[i].empty());
  }
}

TEST_F(StoryCardTest, PictureShowsTheKindOfLevel) {
  OpenWithCard(2);  // a vending machine
  std::string machine = g.Find("PopUpCanvas/Story/Panel/Picture")->GetComponent<Image>()->sprite;
  OpenWithCard(1);  // a lunch box
  std::string lunch = g.Find("PopUpCanvas/Story/Panel/Picture")->GetComponent<Image>()->sprite;
  EXPECT_NE(machine, lunch);
}

// A machine level's card shows its own code task: every kind of task has a picture of its own
// (read from the real levels, which this fixture's scene otherwise stands in for).
TEST_F(StoryCardTest, EachKindOfMachineTaskHasItsOwnPicture) {
  HeadlessGame full;
  full.svc.settings.SetInt("FirstPlay", 1);
  ASSERT_TRUE(full.Load("04Gameplay"));
  const gameManager& game = *gameManager::instance.Get();
  const auto& pictures = full.Find(kStory)->GetComponent<sb::StoryCard>()->Pictures;
  std::map<std::string, std::string> pictureOfTask;
  std::set<std::string> taken;
  for (size_t i = 0; i < game.AllLevelsData.size() && i < pictures.size(); ++i) {
    GameObject* root = game.AllLevelsData[i].Levels.Get();
    // Only the played level is built at load; read each one as it would be when chosen.
    if (root) full.w().BuildDeferred(*root);
    const auto* swipe = root ? root->GetComponent<LevelSwipe>() : nullptr;
    const GameObject* task = swipe ? swipe->Minigame.Get() : nullptr;
    if (!task) continue;
    SCOPED_TRACE(task->name);
    auto [it, fresh] = pictureOfTask.emplace(task->name, pictures[i]);
    if (fresh) {
      EXPECT_TRUE(taken.insert(pictures[i]).second) << "shared with another task";
    }
    EXPECT_EQ(it->second, pictures[i]);
  }
  EXPECT_GE(pictureOfTask.size(), 8u);
}

TEST_F(StoryCardTest, TheClockWaitsForGo) {
  StoreLevel(1);
  ASSERT_TRUE(g.Load("04Gameplay"));
  gm().AllLevelsData[0].IfLevelConsistTime = true;
  gm().AllLevelsData[0].LevelsTime = 30;
  g.Seconds(5);
  EXPECT_FLOAT_EQ(gm().gameTime, 30);
  EXPECT_FALSE(Shown(kTimePanel));
  Press(kGo);
  g.Seconds(1);
  EXPECT_LT(gm().gameTime, 29.1f);
  EXPECT_TRUE(Shown(kTimePanel));
}

TEST_F(StoryCardTest, LevelAndBackKeyWaitWhileTheCardIsUp) {
  OpenWithCard(5);
  GameObject& piece = g.w().CreateObject("Piece", g.Find("Levels/Level4"));
  piece.SetPosition({0, -8.5f, 0});
  piece.AddComponent<BoxCollider2D>().size = {3, 1.5f};
  auto& probe = piece.AddComponent<Probe>();
  g.Frames(1);
  Vec2 at = g.WorldToScreen(piece.position());
  g.Tap(at);
  Back();
  EXPECT_EQ(probe.presses, 0);
  EXPECT_FALSE(Shown(kDialogs[0]));
  EXPECT_FALSE(gameManager::gamePaused);
  Press(kGo);
  g.Tap(at);
  EXPECT_EQ(probe.presses, 1);
  Back();
  EXPECT_TRUE(Shown(kDialogs[0]));
}

TEST_F(StoryCardTest, ReplayButtonSpeaksAgainAndSoundOffKeepsQuiet) {
  OpenWithCard(3);
  g.Seconds(1);  // the card has popped in
  Press("PopUpCanvas/Story/Panel/Speak");
  EXPECT_EQ(Spoken(StoryLine()), 2);
  Press(kGo);
  Press("GameCanvas/HUD/SpeakButton");
  EXPECT_EQ(Spoken(StoryLine()), 3);

  OpenWithCard(3, 0);
  g.Seconds(1);
  Press("PopUpCanvas/Story/Panel/Speak");
  Press(kGo);
  Press("GameCanvas/HUD/SpeakButton");
  EXPECT_EQ(Spoken(StoryLine()), 3);  // only the three of the first visit
}

}  // namespace
}  // namespace sb::test
