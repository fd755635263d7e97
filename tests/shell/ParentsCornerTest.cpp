#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../ScriptFile.h"
#include "../core/LevelOrder.h"
#include "core/StickerBook.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "shell/AlbumSlot.h"
#include "shell/LevelChip.h"
#include "shell/ParentsCorner.h"
#include "shell/StickerAlbum.h"

namespace sb {
namespace {

class ParentsScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ParentsScript, EveryExpectationHolds) {
  test::ExpectScriptHolds("parents", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ParentsScript,
    ::testing::Values("break_card_after_play_time.script", "gate_guards_the_corner.script",
                      "gentle_mode_question.script", "gentle_off_question_fails.script",
                      "language_chosen_in_the_corner.script"),
    [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

class CornerAndAlbum : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  void Open(HeadlessGame& g, const char* scene) {
    ASSERT_TRUE(g.Load(scene)) << ::testing::PrintToString(g.w().lastLoadErrors());
    g.Frames(2);
  }
  static bool Shown(HeadlessGame& g, const std::string& path) {
    GameObject* o = g.Find(path);
    return o && o->activeInHierarchy();
  }
  HeadlessGame g;
};

// The skill page follows the gameplay scene's level list: every level once, each under a skill.
TEST_F(CornerAndAlbum, SkillPageListsEveryLevelOnce) {
  Open(g, "08ParentsCorner");
  std::multiset<std::string> listed;
  for (LevelChip* chip :
       g.Find("Canvas/Pages/SkillsPage")->GetComponentsInChildren<LevelChip>(true))
    listed.insert(chip->Level);
  const auto order = test::LevelOrder();
  EXPECT_EQ(listed, std::multiset<std::string>(order.begin(), order.end()));
}

// What the page shows comes from the stored records; a level won shows its tick.
TEST_F(CornerAndAlbum, SkillPageShowsWinsAndPlays) {
  g.svc.settings.SetInt("Done_Level3", 1);
  g.svc.settings.SetInt("Played_Level3", 4);
  Open(g, "08ParentsCorner");
  ASSERT_TRUE(g.TapObject("Canvas/Pages/MainPage/SkillsButton"));
  const std::string chip = "Canvas/Pages/SkillsPage/Rows/thinking/Level3";
  EXPECT_TRUE(Shown(g, chip + "/Done"));
  auto times = [&](const std::string& c) {
    return g.Find(c + "/Times")->GetComponent<Text>()->text;
  };
  const std::string once = "Canvas/Pages/SkillsPage/Rows/counting/Level1";
  const std::string never = "Canvas/Pages/SkillsPage/Rows/patterns/Level14";
  EXPECT_EQ(times(chip), "4 times");
  EXPECT_EQ(times(never), "0 times");
  EXPECT_FALSE(Shown(g, once + "/Done"));
  // The count in the page's language: French says "fois" for every count, "one" for 0 and 1.
  g.svc.settings.SetInt("Played_Level1", 1);
  g.svc.settings.SetInt("Language", 3);
  Open(g, "08ParentsCorner");
  ASSERT_TRUE(g.TapObject("Canvas/Pages/MainPage/SkillsButton"));
  EXPECT_EQ(times(chip), "4 fois");
  EXPECT_EQ(times(once), "1 fois");
  g.svc.settings.SetInt("Language", 1);
  Open(g, "08ParentsCorner");
  ASSERT_TRUE(g.TapObject("Canvas/Pages/MainPage/SkillsButton"));
  EXPECT_EQ(times(once), "1 time");
}

// The language row lights the stored choice; a damaged one lights the device's, which is what
// the game follows then, and a value the row does not offer is never stored.
TEST_F(CornerAndAlbum, TheLanguageRowShowsAndStoresOnlyWhatItOffers) {
  const std::string row = "Canvas/Pages/MainPage/LanguageRow/Choices/";
  auto lit = [&](const char* chip) {
    Image* img = g.Find(row + chip)->GetComponent<Image>();
    return img->color.r == 1.0f && img->color.b < 0.5f;  // the orange of the chosen button
  };
  const struct {
    int stored;
    const char* chip;
  } cases[] = {{0, "Device"}, {4, "Lang4"}, {42, "Device"}, {-3, "Device"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    g.svc.settings.SetInt("Language", c.stored);
    Open(g, "08ParentsCorner");
    EXPECT_TRUE(lit(c.chip));
    for (const char* other : {"Device", "Lang1", "Lang4", "Lang6"})
      if (std::string(other) != c.chip) {
        EXPECT_FALSE(lit(other)) << other;
      }
  }
  ParentsCorner* corner = g.Find("Corner")->GetComponent<ParentsCorner>();
  for (int refused : {7, -1, 99}) corner->ChooseLanguage(refused);
  EXPECT_EQ(g.svc.settings.GetInt("Language"), -3);
  corner->ChooseLanguage(6);
  EXPECT_EQ(g.svc.settings.GetInt("Language"), 6);
  EXPECT_TRUE(lit("Lang6"));
}

// Start again clears the progress only after the second, explicit yes; the settings and the
// album stay as they were.
TEST_F(CornerAndAlbum, StartAgainAsksTwiceAndKeepsSettingsAndStickers) {
  ISettings& s = g.svc.settings;
  s.SetInt("Level_Number", 7);
  s.SetInt("FinishedGame", 1);
  s.SetInt("levels_0_5", 1);
  s.SetInt("Done_Level2", 1);
  s.SetInt("GentleMode", 1);
  s.SetInt("FirstTime", 1);
  s.SetInt("Music", 0);
  KeepSticker(s, "Level2", 3);
  Open(g, "08ParentsCorner");
  ParentsCorner& corner = *g.Find("Corner")->GetComponent<ParentsCorner>();

  corner.StartAgainYes();  // no question asked yet: nothing happens
  EXPECT_EQ(s.GetInt("Level_Number"), 7);
  ASSERT_TRUE(g.TapObject("Canvas/Pages/MainPage/StartAgainButton"));
  ASSERT_TRUE(Shown(g, "Canvas/ConfirmDialog"));
  ASSERT_TRUE(g.TapObject("Canvas/ConfirmDialog/Card/NoButton"));
  EXPECT_FALSE(Shown(g, "Canvas/ConfirmDialog"));
  EXPECT_EQ(s.GetInt("Level_Number"), 7);

  ASSERT_TRUE(g.TapObject("Canvas/Pages/MainPage/StartAgainButton"));
  ASSERT_TRUE(g.TapObject("Canvas/ConfirmDialog/Card/YesButton"));
  EXPECT_EQ(s.GetInt("Level_Number"), 1);
  EXPECT_EQ(s.GetInt("FinishedGame"), 0);
  EXPECT_EQ(s.GetInt("FirstPlay"), 0);
  EXPECT_EQ(s.GetInt("levels_0_5"), 0);
  EXPECT_EQ(s.GetInt("levels_0_0"), 1);
  EXPECT_EQ(s.GetInt("Done_Level2"), 0);
  EXPECT_EQ(s.GetInt("GentleMode"), 1);
  EXPECT_EQ(s.GetInt("Music"), 0);
  EXPECT_EQ(StickerPick(s, "Level2", 3), 1);
}

// A sticker picked on a lid is in the stored settings at once, so a new run of the game (a new
// world with the same store) shows it in the album, the newest with its sparkle.
TEST_F(CornerAndAlbum, AlbumShowsStickersKeptBeforeARestart) {
  KeepSticker(g.svc.settings, "Level2", 1);
  KeepSticker(g.svc.settings, "Level9", 4);
  HeadlessGame next;
  for (const auto& [key, value] : g.svc.settings.values()) next.svc.settings.SetInt(key, value);
  Open(next, "09StickerAlbum");
  StickerAlbum& album = *next.Find("Album")->GetComponent<StickerAlbum>();
  EXPECT_EQ(album.stickersWon(), 2);
  EXPECT_TRUE(Shown(next, "Canvas/Pages/Level9"));  // opens at the newest
  EXPECT_TRUE(Shown(next, "Canvas/Pages/Level9/Stickers/Slot4/Sparkle"));
  EXPECT_FALSE(Shown(next, "Canvas/EmptyCard"));
  const auto* older = next.Find("Canvas/Pages/Level2/Stickers/Slot1")->GetComponent<AlbumSlot>();
  EXPECT_TRUE(older->won());
  EXPECT_FALSE(older->newest());
  const auto* grey = next.Find("Canvas/Pages/Level2/Stickers/Slot0")->GetComponent<AlbumSlot>();
  EXPECT_FALSE(grey->won());
  EXPECT_LT(grey->Picture->color.a, 0.5f);
}

// An empty album shows where stickers come from, with no page and no arrow.
TEST_F(CornerAndAlbum, EmptyAlbumShowsWhereStickersComeFrom) {
  Open(g, "09StickerAlbum");
  EXPECT_TRUE(Shown(g, "Canvas/EmptyCard"));
  EXPECT_FALSE(Shown(g, "Canvas/NextButton"));
  EXPECT_FALSE(Shown(g, "Canvas/PreviousButton"));
  for (const auto& name : test::LevelOrder()) EXPECT_FALSE(Shown(g, "Canvas/Pages/" + name));
}

// Pages turn with the arrows and with a finger sliding sideways, never past either end; a
// slide too short or mostly upwards turns nothing.
TEST_F(CornerAndAlbum, PagesTurnWithArrowsAndSwipes) {
  KeepSticker(g.svc.settings, "Level0", 0);  // the first page is the newest
  Open(g, "09StickerAlbum");
  StickerAlbum& album = *g.Find("Album")->GetComponent<StickerAlbum>();
  const int last = static_cast<int>(album.Pages.size()) - 1;
  ASSERT_GE(last, 1);
  EXPECT_EQ(album.currentPage(), 0);
  const struct {
    const char* label;
    Vec2 from, to;
    int want;
  } swipes[] = {{"right to left", {830, 960}, {250, 990}, 1},
                {"too short", {600, 960}, {500, 960}, 1},
                {"mostly upwards", {600, 500}, {400, 1400}, 1},
                {"left to right", {250, 960}, {830, 960}, 0},
                {"past the first", {250, 960}, {830, 960}, 0}};
  for (const auto& c : swipes) {
    SCOPED_TRACE(c.label);
    g.Drag(c.from, c.to, 8);
    g.Frames(1);
    EXPECT_EQ(album.currentPage(), c.want);
  }
  for (int i = 0; i < last + 2; ++i) {
    if (Shown(g, "Canvas/NextButton")) {
      ASSERT_TRUE(g.TapObject("Canvas/NextButton"));
    }
  }
  EXPECT_EQ(album.currentPage(), last);
  EXPECT_FALSE(Shown(g, "Canvas/NextButton"));
  ASSERT_TRUE(g.TapObject("Canvas/PreviousButton"));
  EXPECT_EQ(album.currentPage(), last - 1);
}

}  // namespace
}  // namespace sb
