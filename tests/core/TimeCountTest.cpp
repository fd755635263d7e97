#include "GameplayFixture.h"

namespace sb::test {
namespace {

class AdCountdown : public GameplayTest {
 protected:
  std::string Label() {
    return g.Find("GameCanvas/HUD/AdNotice/Seconds")->GetComponent<Text>()->text;
  }
  // Steps frame by frame for `seconds`, noting each label the notice shows and when the
  // interstitial count moves.
  struct Trace {
    std::vector<std::string> labelsWhenNoticeAppeared;
    std::vector<std::string> labelsWhenAdAsked;
    int noticeFrames = 0;
  };
  Trace Run(float seconds) {
    Trace t;
    bool noticeBefore = Shown(kAdNotice);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      int ads = Count("ads.interstitial");
      g.Frames(1);
      bool notice = Shown(kAdNotice);
      if (notice && !noticeBefore) t.labelsWhenNoticeAppeared.push_back(Label());
      if (Count("ads.interstitial") > ads) t.labelsWhenAdAsked.push_back(Label());
      t.noticeFrames += notice;
      noticeBefore = notice;
    }
    return t;
  }
};

TEST_F(AdCountdown, WithoutANetworkItCyclesQuietly) {
  OpenAt(5);
  Trace t = Run(130);
  EXPECT_EQ(t.noticeFrames, 0);
  EXPECT_TRUE(t.labelsWhenAdAsked.empty());
  // Each cycle runs from 50 until the label reads 05 (44.5 s): two of them, then 41 s more.
  EXPECT_NEAR(TimeCount::instance->timeRemaining, 50 - (130 - 2 * 44.5f), 0.1f);
}

TEST_F(AdCountdown, WithANetworkTheNoticeShowsAtFiveAndTheAdComesAtZero) {
  g.svc.app.reachability = NetworkReachability::CarrierData;
  OpenAt(5);
  Trace t = Run(101);
  ASSERT_EQ(t.labelsWhenNoticeAppeared.size(), 2u);
  EXPECT_EQ(t.labelsWhenNoticeAppeared[0], "05");
  ASSERT_EQ(t.labelsWhenAdAsked.size(), 2u);
  EXPECT_EQ(t.labelsWhenAdAsked[0], "00");
  EXPECT_FALSE(Shown(kAdNotice));  // hidden again after the request
}

TEST_F(AdCountdown, LongFramesStillReachZero) {
  g.svc.app.reachability = NetworkReachability::LocalAreaNetwork;
  OpenAt(5);
  // 0.9 s frames step over 0.5 and land past zero; the cycle must still start over.
  for (int i = 0; i < 200; ++i) g.Frames(1, 0.9f);
  EXPECT_GE(Count("ads.interstitial"), 3);
  EXPECT_GT(TimeCount::instance->timeRemaining, 0);
}

TEST_F(AdCountdown, PauseHoldsTheCount) {
  OpenAt(5);
  g.Seconds(10);
  Back();
  float left = TimeCount::instance->timeRemaining;
  g.Seconds(30);
  EXPECT_FLOAT_EQ(TimeCount::instance->timeRemaining, left);
}

}  // namespace
}  // namespace sb::test
