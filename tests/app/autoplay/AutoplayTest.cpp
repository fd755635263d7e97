// The level-solving bot over the shipped game: the same seed plays the same game, and a level
// it cannot finish in time is reported with where it stood.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/BotView.h"
#include "core/gameManager.h"
#include "effects/MyButton.h"
#include "game/GameTypes.h"
#include "levels/questions/QuestionPanel.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"

namespace sb::test {
namespace {

struct BotRun {
  Autoplay::Outcome outcome;
  std::string hash;
  AutoplayStats stats;
  std::vector<nlohmann::json> lines;

  const nlohmann::json* Find(const std::string& kind) const {
    for (auto& l : lines)
      if (l.value("autoplay", "") == kind) return &l;
    return nullptr;
  }
};

BotRun Play(AutoplayOptions o) {
  RegisterGameTypes();
  HeadlessGame game(HeadlessGame::DefaultAssetRoot(), o.seed);
  std::ostringstream out;
  Autoplay bot(game, o, out);
  BotRun run{bot.Run(), bot.StateHash(), bot.stats(), {}};
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) run.lines.push_back(nlohmann::json::parse(line));
  return run;
}

TEST(Autoplay, SameSeedPlaysTheSameGame) {
  AutoplayOptions o;
  o.seed = 11;
  o.level = 2;  // the tutorial machine: keypad, code task, trays, goods, door and power
  BotRun a = Play(o), b = Play(o);
  ASSERT_EQ(a.outcome, Autoplay::kDone);
  EXPECT_EQ(a.stats.wins, 1);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.stats.frames, b.stats.frames);
  o.seed = 12;
  EXPECT_NE(Play(o).hash, a.hash);
}

// The child now and then waits for the idle hand; every hand it sees shows a move the bot would
// make itself (and a tapping hand leaves its object in view).
TEST(Autoplay, EveryIdleHandShowsAMoveTheBotWouldMake) {
  AutoplayOptions o;
  o.seed = 5;  // the whole route: every level and mini-game once
  BotRun run = Play(o);
  ASSERT_EQ(run.outcome, Autoplay::kDone);
  EXPECT_GT(run.stats.hintsSeen, 0);
  EXPECT_EQ(run.stats.hintsAmiss, 0)
      << (run.Find("hint amiss") ? run.Find("hint amiss")->dump() : "");
}

TEST(Autoplay, ALevelNotFinishedInTimeIsReportedWithItsState) {
  AutoplayOptions o;
  o.seed = 5;
  o.level = 1;
  o.attemptSeconds = 3;  // far too little for the first lunch box
  BotRun run = Play(o);
  EXPECT_EQ(run.outcome, Autoplay::kStuck);
  const nlohmann::json* stuck = run.Find("stuck");
  ASSERT_NE(stuck, nullptr);
  EXPECT_EQ((*stuck)["scene"], "04Gameplay");
  EXPECT_EQ((*stuck)["level"], 1);
  EXPECT_EQ((*stuck)["state"]["gameStatus"], "GamePlaying");
  EXPECT_EQ((*stuck)["controller"]["LevelHandler"]["DonutsToPlace"].is_number(), true);
  const nlohmann::json* done = run.Find("done");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ((*done)["stuck"], 1);
}

// The catch game takes well over a minute to win: with a quarter of that, the bot reports the
// mini-game with its controller's state instead of counting it as played.
TEST(Autoplay, AMiniGameNotWonInTimeIsReportedWithItsController) {
  AutoplayOptions o;
  o.seed = 1;
  o.miniGame = "07ObjectsCatching";
  o.sceneSeconds = 20;
  BotRun run = Play(o);
  EXPECT_EQ(run.outcome, Autoplay::kStuck);
  EXPECT_EQ(run.stats.miniGamesWon, 0);
  const nlohmann::json* stuck = run.Find("stuck");
  ASSERT_NE(stuck, nullptr);
  EXPECT_EQ((*stuck)["scene"], "07ObjectsCatching");
  EXPECT_EQ((*stuck)["controller"]["CatchItemsManager"]["isGamePaused"], false);
  EXPECT_EQ(run.Find("minigame"), nullptr);
}

// The bot presses only what a child could see: a piece beyond the screen's edge (a level drawn
// through a view left panned by the map) is out of its reach, and its report says why.
TEST(Autoplay, APieceOffScreenIsOutOfReach) {
  RegisterGameTypes();
  HeadlessGame game;
  ASSERT_TRUE(game.Load("90Showcase"));
  GameObject& piece = game.w().CreateObject("Piece");
  piece.AddComponent<BoxCollider2D>();
  piece.AddComponent<MyButton>().methodName = "Press";
  game.Frames(1);
  BotRandom rng(1);
  Intent intent;
  VisitMemory memory;
  BotView view(game, rng, intent, memory);
  const struct {
    const char* label;
    Vec3 camera;
    bool reachable;
  } cases[] = {{"in view", {0, 0, -10}, true},
               {"view panned up the map", {0, 40, -10}, false},
               {"just past the left edge",
                {piece.position().x + game.w().camera.halfWidth() + 0.5f, 0, -10},
                false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    game.w().camera.position = c.camera;
    EXPECT_EQ(view.Reachable(piece), c.reachable);
    bool reported = false;
    for (const auto& e : view.Pressables())
      if (e["path"] == "Piece") {
        reported = true;
        EXPECT_EQ(e["reachable"], c.reachable);
        if (!c.reachable) {
          EXPECT_EQ(e["covered_by"], "off screen");
        }
      }
    EXPECT_TRUE(reported);
  }
}

// The levels (counted from 1) whose code task is a multiple-choice question panel, each with
// how many question panels it asks in turn.
std::map<int, int> LevelsWithQuestionPanels() {
  RegisterGameTypes();
  HeadlessGame game;
  std::map<int, int> out;
  if (!game.Load("04Gameplay")) return out;
  auto* gm = game.w().FindObjectOfType<gameManager>(true);
  if (!gm) return out;
  for (size_t i = 0; i < gm->AllLevelsData.size(); ++i)
    if (GameObject* root = gm->AllLevelsData[i].Levels.Get())
      // Only the level played is built with the scene; the others are built here to be read.
      if (game.w().BuildDeferred(*root))
        if (auto panels = root->GetComponentsInChildren<QuestionPanel>(true); !panels.empty())
          out[int(i) + 1] = static_cast<int>(panels.size());
  return out;
}

// Every question panel that ships is answered on purpose, those that keep no `Buttons` list
// too: with no fumbles and no attempt meant to be lost, the only answer pressed is the right
// one, and the level is won at the first try.
TEST(Autoplay, EveryShippedQuestionPanelIsAnsweredOnPurpose) {
  const std::map<int, int> levels = LevelsWithQuestionPanels();
  EXPECT_GE(levels.size(), 6u) << "one level for each kind of panel at least";
  for (auto [level, panels] : levels) {
    SCOPED_TRACE(level);
    AutoplayOptions o;
    o.seed = 3;
    o.level = level;
    o.noise = 0;
    o.loseRate = 0;
    o.trace = true;
    BotRun run = Play(o);
    ASSERT_EQ(run.outcome, Autoplay::kDone);
    EXPECT_EQ(run.stats.wins, 1);
    EXPECT_EQ(run.stats.losses, 0);
    int right = 0, wrong = 0;
    for (const auto& l : run.lines) {
      right += l.value("move", "") == "right answer";
      wrong += l.value("move", "") == "wrong answer";
    }
    EXPECT_EQ(right, panels);  // the finale asks two questions in turn
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace sb::test
