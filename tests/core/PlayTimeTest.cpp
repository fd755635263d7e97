#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "core/PlayTime.h"

namespace sb::test {
namespace {

// The reminder counts today's play only, and only the values the corner offers turn it on.
TEST(PlayTime, OnlyTodaysPlayAndTheOfferedMinutesCount) {
  RegisterGameTypes();
  HeadlessGame g;
  ISettings& s = g.svc.settings;
  GameObject& o = g.w().CreateObject("Clock");
  o.AddComponent<PlayTimeClock>();
  const struct {
    const char* label;
    int minutes, playedDay, seconds;
    bool due;
  } cases[] = {
      {"off", 0, 0, 3600, false},
      {"not offered", 20, 0, 3600, false},
      {"a second short", 15, 0, 899, false},
      {"just due", 15, 0, 900, true},
      {"forty-five", 45, 0, 2700, true},
      {"yesterday's play", 15, -1, 3600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    s.SetInt("BreakMinutes", c.minutes);
    s.SetInt("PlayDay", g.svc.app.today + c.playedDay);
    s.SetInt("PlaySeconds", c.seconds);
    EXPECT_EQ(BreakDue(g.w()), c.due);
  }
}

// A new day starts the count again as soon as play is counted.
TEST(PlayTime, ANewDayStartsTheCountAgain) {
  RegisterGameTypes();
  HeadlessGame g;
  ISettings& s = g.svc.settings;
  s.SetInt("PlayDay", g.svc.app.today - 1);
  s.SetInt("PlaySeconds", 5000);
  g.w().CreateObject("Clock").AddComponent<PlayTimeClock>();
  g.Seconds(6);
  EXPECT_EQ(s.GetInt("PlayDay"), g.svc.app.today);
  EXPECT_GE(s.GetInt("PlaySeconds"), 5);
  EXPECT_LE(s.GetInt("PlaySeconds"), 6);
}

}  // namespace
}  // namespace sb::test
