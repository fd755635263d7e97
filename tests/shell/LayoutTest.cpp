// What a child sees and presses is laid out clear of everything else: no button under the
// advertising banner's strip, and no pair of elements that overlap or touch where they should
// not.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/gameManager.h"
#include "effects/MyButton.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptPath.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/BannerClearance.h"
#include "platform/ui/UI.h"

namespace sb {
namespace {

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    g.svc.settings.SetInt("Privacy", 1);
    g.svc.settings.SetInt("FirstPlay", 1);
  }

  // Bottom and top of a pressable object on the screen, in design pixels from the bottom.
  struct Span {
    float bottom, top;
  };
  std::optional<Span> OnScreen(const GameObject& o) {
    if (auto* rt = o.GetComponent<RectTransform>(); rt && o.GetComponentInParent<Canvas>()) {
      Rect r = rt->rect();
      return Span{r.min.y + Camera::kDesignHeight * 0.5f, r.max.y + Camera::kDesignHeight * 0.5f};
    }
    if (auto* c = o.GetComponent<Collider2D>(); c && c->enabled()) {
      Rect r = c->bounds();
      const Camera& cam = g.w().camera;
      return Span{cam.WorldToScreenPoint({0, r.min.y, 0}).y,
                  cam.WorldToScreenPoint({0, r.max.y, 0}).y};
    }
    return std::nullopt;
  }

  // Every shown button on the screen (UI buttons and pressable scene objects) that reaches
  // into the strip.
  std::vector<std::string> ButtonsUnderTheStrip() {
    std::vector<std::string> under;
    ForEachSceneObject(g.w(), [&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      if (!o.GetComponent<Button>() && !o.GetComponent<MyButton>()) return;
      auto s = OnScreen(o);
      // Off-screen panels (dialogs parked above or below) are not pressable.
      if (!s || s->top <= 0 || s->bottom >= Camera::kDesignHeight || s->top - s->bottom < 1) return;
      if (s->bottom < kBannerStripHeight) under.push_back(o.Path());
    });
    return under;
  }

  Rect RectOf(const std::string& path) {
    std::string err;
    GameObject* o = ResolveScriptPath(g.w(), path, err);
    EXPECT_TRUE(o) << err;
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->rect() : Rect{};
  }
  // Distance between two rectangles; negative when they overlap.
  static float Gap(const Rect& a, const Rect& b) {
    float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(dx, dy);
  }

  HeadlessGame g;
};

TEST_F(Layout, WithABannerShownNoSceneHasAButtonUnderItsStrip) {
  struct Case {
    const char* label;
    const char* scene;
    int level;  // "Level_Number" for the gameplay scene
  };
  std::vector<Case> cases = {{"main menu", "02MainMenu", 0},
                             {"level selection", "03LevelSelection", 0},
                             {"jigsaw", "05Puzzle", 0},
                             {"hunt", "06CollectItems", 0},
                             {"catch game", "07ObjectsCatching", 0},
                             {"parents' corner", "08ParentsCorner", 0},
                             {"sticker album", "09StickerAlbum", 0}};
  // Every level of the sequence, however many the gameplay scene lists.
  ASSERT_TRUE(g.Load("04Gameplay"));
  g.Frames(1);
  ASSERT_TRUE(gameManager::instance);
  const int levels = static_cast<int>(gameManager::instance->AllLevelsData.size());
  for (int level = 1; level <= levels; ++level) cases.push_back({"gameplay", "04Gameplay", level});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.level));
    if (c.level) g.svc.settings.SetInt("Level_Number", c.level);
    ASSERT_TRUE(g.Load(c.scene));
    g.Frames(2);
    g.svc.ads.ShowBanner();
    // The buttons a lunch-box level shows at its end are checked too.
    ForEachSceneObject(g.w(), [](GameObject& o) {
      if (o.name == "TickButton" || o.name == "StickerPanel")
        if (o.parent() && o.parent()->activeInHierarchy()) o.SetActive(true);
    });
    g.Frames(2);
    EXPECT_EQ(ButtonsUnderTheStrip(), std::vector<std::string>{});
  }
}

// The gameplay scene shows its banner from the start, so its dialogs come up over it too.
TEST_F(Layout, GameplayDialogsKeepTheirButtonsAboveABanner) {
  for (int level : {1, 2, 3, 4}) {  // the plain completion dialog and each mini-game offer
    SCOPED_TRACE(level);
    g.svc.settings.SetInt("Level_Number", level);
    ASSERT_TRUE(g.Load("04Gameplay"));
    g.Frames(2);
    ASSERT_TRUE(g.TapObject("PopUpCanvas/Story/Panel/Go"));
    ASSERT_GT(g.svc.ads.BannerHeight(), 0);
    ASSERT_TRUE(g.TapObject("GameCanvas/HUD/PauseButton"));
    g.Seconds(0.6f);
    EXPECT_EQ(ButtonsUnderTheStrip(), std::vector<std::string>{}) << "pause";
    ASSERT_TRUE(g.TapObject("PopUpCanvas/Dialogs/PauseDialog/Panel/Buttons/Resume"));
    g.Frames(2);
    gameManager::instance->OnLevelComplete();
    g.Seconds(3.5f);
    EXPECT_EQ(ButtonsUnderTheStrip(), std::vector<std::string>{}) << "completion";
  }
}

TEST_F(Layout, TheMenuBarRisesOverABannerAndComesBackWhenItGoes) {
  ASSERT_TRUE(g.Load("02MainMenu"));
  g.Seconds(2.3f);  // the menu's buttons have popped in
  GameObject* bar = g.Find("Canvas/BottomBar");
  ASSERT_TRUE(bar);
  g.svc.ads.HideBanner();
  g.Frames(1);
  const float rest = bar->position().y;
  EXPECT_LT(RectOf("Canvas/BottomBar").min.y + 960, kBannerStripHeight) << "the bar needs lifting";

  g.svc.ads.ShowBanner();
  g.Frames(1);
  EXPECT_NEAR(RectOf("Canvas/BottomBar").min.y + 960, kBannerStripHeight + 16, 0.01f);
  // A press on the lifted settings button opens the settings.
  ASSERT_TRUE(g.TapObject("Canvas/BottomBar/SettingsButton"));
  GameObject* settings = g.Find("SoundsManager/SettingsPanel");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->activeInHierarchy());

  g.svc.ads.HideBanner();
  g.Frames(1);
  EXPECT_FLOAT_EQ(bar->position().y, rest);
}

TEST_F(Layout, ElementsThatMustNotTouchKeepAGap) {
  struct Case {
    const char* scene;
    const char* a;
    const char* b;
    float gap;  // design pixels at least
  };
  const Case cases[] = {
      {"02MainMenu", "SoundsManager/SettingsPanel/Card/Ok",
       "SoundsManager/SettingsPanel/Card/Vibration", 30},
      {"02MainMenu", "SoundsManager/SettingsPanel/Card/Title",
       "SoundsManager/SettingsPanel/Card/Music", 10},
      {"03LevelSelection", "#Level10/Lock/Padlock", "#Level10/Number", 0},
      {"03LevelSelection", "#Level3/Lock/Padlock", "#Level3/Number", 0},
      {"03LevelSelection", "#Level12/Lock/Padlock", "#Level12/Number", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    ASSERT_TRUE(g.Load(c.scene));
    g.Frames(2);
    EXPECT_GE(Gap(RectOf(c.a), RectOf(c.b)), c.gap);
  }
}

// The code tasks of three machine levels as the child sees them, opened from the padlock: the
// picture question's options leave the prompt's face clear, the two-piece jigsaw keeps its
// pieces on its card and its card clear of the read-aloud button, and the cleaning level's
// sponge waits beside the juice tray, not on it.
TEST_F(Layout, MachineCodeTasksKeepClearOfTheirNeighbours) {
  // Screen rectangles in design pixels from the bottom left.
  auto ui = [&](const std::string& path) {
    Rect r = RectOf(path);
    const Vec2 half{Camera::kDesignWidth * 0.5f, Camera::kDesignHeight * 0.5f};
    return Rect{r.min + half, r.max + half};
  };
  auto sprite = [&](const std::string& path) {
    GameObject* o = g.Find(path);
    EXPECT_TRUE(o) << path;
    Rect r = o ? o->GetComponent<SpriteRenderer>()->bounds() : Rect{};
    const Camera& cam = g.w().camera;
    return Rect{cam.WorldToScreenPoint({r.min.x, r.min.y, 0}).xy(),
                cam.WorldToScreenPoint({r.max.x, r.max.y, 0}).xy()};
  };
  auto inside = [](const Rect& in, const Rect& out) {
    return in.min.x >= out.min.x && in.min.y >= out.min.y && in.max.x <= out.max.x &&
           in.max.y <= out.max.y;
  };
  // A level is named by its root; its number is wherever the level list puts it today.
  auto numberOf = [&](const std::string& level) {
    if (!g.Load("04Gameplay")) return 0;
    const auto& levels = gameManager::instance->AllLevelsData;
    for (size_t i = 0; i < levels.size(); ++i)
      if (const GameObject* root = levels[i].Levels.Get(); root && root->name == level)
        return static_cast<int>(i) + 1;
    return 0;
  };
  auto openTask = [&](const std::string& level) {
    const int levelNumber = numberOf(level);
    ASSERT_GT(levelNumber, 0) << level;
    g.svc.settings.SetInt("Level_Number", levelNumber);
    ASSERT_TRUE(g.Load("04Gameplay"));
    g.Frames(2);
    ASSERT_TRUE(g.TapObject("PopUpCanvas/Story/Panel/Go"));
    ASSERT_TRUE(g.TapObject("Levels/" + level + "/Machine/LockedKeypad"));
    g.Seconds(1.1f);
    ASSERT_TRUE(g.TapObject("Levels/" + level + "/LevelCanvas/LockedPopupCanvas/Popup/Card/OK"));
    g.Seconds(2.5f);
  };

  openTask("Level15");
  const std::string picture = "Levels/Level15/LevelCanvas/CorrectPicture/";
  for (const char* option : {"Option1", "Option2", "Option3"}) {
    SCOPED_TRACE(option);
    EXPECT_GE(Gap(ui(picture + "BG/Mouth"), ui(picture + option)), 20);
  }

  openTask("Level12");
  const std::string jigsaw = "Levels/Level12/MiniJigsaw/";
  // A piece's picture has room for the tabs around it: the piece reaches a little under half
  // its width to the side of a tab, and a quarter of its height up and down. The card's own
  // border is not the card.
  Rect card = sprite(jigsaw + "Backdrop");
  card = {card.min + Vec2{38, 38}, card.max - Vec2{38, 38}};
  for (const char* piece : {"Sets/Set0/Piece0", "Sets/Set0/Piece1"}) {
    SCOPED_TRACE(piece);
    Rect r = sprite(jigsaw + piece);
    const Vec2 c = (r.min + r.max) * 0.5f, size = r.max - r.min;
    const Vec2 reach{size.x * 0.47f, size.y * 0.25f};
    EXPECT_TRUE(inside(Rect{c - reach, c + reach}, card));
  }
  EXPECT_GE(Gap(sprite(jigsaw + "Backdrop"), ui("GameCanvas/HUD/SpeakButton")), 10);

  openTask("Level10");
  EXPECT_GE(Gap(sprite("Levels/Level10/Cleaning/Cloth"), sprite("Levels/Level10/TrayRow/Tray0")),
            10);
}

}  // namespace
}  // namespace sb
