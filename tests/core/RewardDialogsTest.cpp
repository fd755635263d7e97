/*
 * Walks the rewarded-video offer through its permission, no-network and thank-you dialogs, then
 * checks the delayed time-over dialog of the revive popup. Each test opens level 5, calls the
 * gameManager entry point directly and answers through the dialogs' own buttons. Reachability
 * decides what Yes does, so the test that needs a network sets it first.
 */
#include "GameplayFixture.h"

namespace sb::test {
namespace {

constexpr const char* kPermission = "PopUpCanvas/RewardDialogs/PermissionForAd";
constexpr const char* kCheckInternet = "PopUpCanvas/RewardDialogs/CheckInternet";
constexpr const char* kRewarded = "PopUpCanvas/RewardDialogs/YouAreRewarded";

using RewardDialogs = GameplayTest;

TEST_F(RewardDialogs, WithoutANetworkTheRequestTurnsIntoTheNetworkNotice) {
  OpenAt(5);
  gm().WatchVideo();
  EXPECT_TRUE(Shown(kPermission));
  Press(std::string(kPermission) + "/Panel/Buttons/Yes");
  EXPECT_FALSE(Shown(kPermission));
  EXPECT_TRUE(Shown(kCheckInternet));
  Press(std::string(kCheckInternet) + "/Panel/Buttons/Ok");
  EXPECT_FALSE(Shown(kCheckInternet));
}

TEST_F(RewardDialogs, WithANetworkYesWaitsForTheVideoAndARewardOnlyShowsItsDialog) {
  g.svc.app.reachability = NetworkReachability::LocalAreaNetwork;
  OpenAt(5);
  gm().WatchVideo();
  Press(std::string(kPermission) + "/Panel/Buttons/Yes");
  EXPECT_TRUE(Shown(kPermission));
  EXPECT_FALSE(Shown(kCheckInternet));
  // The whole settings store is compared, so a reward that saved anything at all would fail here.
  auto before = g.svc.settings.values();
  gm().RewardSuccessfull();
  EXPECT_FALSE(Shown(kPermission));
  EXPECT_TRUE(Shown(kRewarded));
  EXPECT_EQ(g.svc.settings.values(), before);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  Press(std::string(kRewarded) + "/Panel/Buttons/Ok");
  EXPECT_FALSE(Shown(kRewarded));
  gm().RewardFailed();
  EXPECT_TRUE(Shown(kCheckInternet));
}

TEST_F(RewardDialogs, RevivePopupShowsTheTimeOverDialogASecondLater) {
  OpenAt(5);
  gm().OnRevivePopup();
  EXPECT_EQ(Count("haptics.vibrate"), 1);
  // The two waits bracket the one-second delay: still hidden at 0.9 s, shown by 1.1 s.
  g.Seconds(0.9f);
  EXPECT_FALSE(Shown(kDialogs[4]));
  g.Seconds(0.2f);
  EXPECT_TRUE(Shown(kDialogs[4]));
  EXPECT_FALSE(Shown(kHud));
  EXPECT_FLOAT_EQ(Anchored("PopUpCanvas/Dialogs/TimeOverDialog/Panel").y, 2360);  // not tweened
}

}  // namespace
}  // namespace sb::test
