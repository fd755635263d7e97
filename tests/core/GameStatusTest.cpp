#include "GameplayFixture.h"

namespace sb::test {
namespace {

enum class Way { Playing, Paused, Won, WrongAnswer, ClockRanOut };

struct StatusCase {
  const char* label;
  Way way;
  GameStatus status;
  bool start, over, completed, timeOver;
};

class GameStatusFlags : public GameplayTest, public ::testing::WithParamInterface<StatusCase> {};

// The flags scenes, scripts and the bot read all follow the status, along each way a live level
// stops being played. A level lost to a wrong answer keeps its clock flag, as a won one does;
// only the clock running out (and a pause) clears it.
TEST_P(GameStatusFlags, FollowTheStatus) {
  const StatusCase& c = GetParam();
  OpenAt(1);
  switch (c.way) {
    case Way::Playing:
      break;
    case Way::Paused:
      Back();
      break;
    case Way::Won:
      gm().OnLevelComplete();
      break;
    case Way::WrongAnswer:
      gm().OnLevelFail();
      break;
    case Way::ClockRanOut:
      gm().AllLevelsData[static_cast<size_t>(gm().LevelNumber)].IfLevelConsistTime = true;
      gm().gameTime = 0.5f;
      g.Seconds(1);
      break;
  }
  EXPECT_EQ(gm().gameStatus, c.status);
  EXPECT_EQ(gm().IsGameStart, c.start);
  EXPECT_EQ(gm().isGameOver, c.over);
  EXPECT_EQ(gm().IsCompleted, c.completed);
  EXPECT_EQ(gm().IsTimeOver, c.timeOver);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GameStatusFlags,
    ::testing::Values(
        StatusCase{"Playing", Way::Playing, GameStatus::GamePlaying, true, false, false, false},
        StatusCase{"Paused", Way::Paused, GameStatus::Pause, false, false, false, false},
        StatusCase{"Won", Way::Won, GameStatus::LevelComplete, true, false, true, false},
        StatusCase{"WrongAnswer", Way::WrongAnswer, GameStatus::GameOver, true, true, false, false},
        StatusCase{"ClockRanOut", Way::ClockRanOut, GameStatus::GameOver, false, true, false,
                   true}),
    [](const ::testing::TestParamInfo<StatusCase>& i) { return std::string(i.param.label); });

}  // namespace
}  // namespace sb::test
