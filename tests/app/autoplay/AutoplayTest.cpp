// The level-solving bot over the shipped game: the same seed plays the same game, and a level
// it cannot finish in time is reported with where it stood.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"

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

}  // namespace
}  // namespace sb::test
