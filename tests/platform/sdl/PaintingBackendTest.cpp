// The cleaning level's mud in the desktop backend: SDL finger events wipe it, the window's
// renderer shows the machine where it went, and the game's own snapshot reads the screen back.
#include <gtest/gtest.h>

#include "../../core/PassStory.h"
#include "game/GameTypes.h"
#include "paint/PelmarMasking.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlInput.h"

namespace sb {
namespace {

class CleaningInTheWindow : public ::testing::Test {
 protected:
  HeadlessGame game;
  InputRouter router;
  View view = View::Letterbox(1080, 1920);
  PelmarMasking* dust = nullptr;

  void SetUp() override {
    RegisterGameTypes();
    game.svc.settings.SetInt("FirstPlay", 1);
    game.svc.settings.SetInt("Level_Number", 11);
    ASSERT_TRUE(game.Load("04Gameplay"));
    test::SkipStoryCard(game);
    game.Frames(2);
    ASSERT_TRUE(game.TapObject("Levels/Level10/Machine/LockedKeypad"));
    game.Seconds(1.1f);
    ASSERT_TRUE(game.TapObject("Levels/Level10/LevelCanvas/LockedPopupCanvas/Popup/Card/OK"));
    game.Seconds(1.2f);
    GameObject* dustObject = game.Find("Levels/Level10/Dust");
    ASSERT_NE(dustObject, nullptr);
    dust = dustObject->GetComponent<PelmarMasking>();
    ASSERT_NE(dust, nullptr);
  }
  // A finger at a world point, as the window reports it (0..1 across the output, y down).
  void Finger(Uint32 type, Vec3 worldPoint) {
    Vec2 d = game.WorldToScreen(worldPoint);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 41;
    e.tfinger.x = d.x / 1080.0f;
    e.tfinger.y = 1 - d.y / 1920.0f;
    router.Route(e, game.w().input, view, nullptr);
    game.Frames(1);
  }
  uint8_t AlphaUnder(Vec3 worldPoint) const {
    int x = int((worldPoint.x + 4.1f) / 8.2f * float(dust->texWidth));
    int y = int((worldPoint.y - 2.0f + 5.65f) / 11.3f * float(dust->texHeight));
    return dust->pixels[(size_t(y) * size_t(dust->texWidth) + size_t(x)) * 4 + 3];
  }
};

TEST_F(CleaningInTheWindow, AFingerDragsTheSpongeAndWipesWhereItGoes) {
  OffscreenRenderer off(&game.svc.log);
  ASSERT_TRUE(off.ok());
  off.Render(game.w());
  Vec2 row = game.WorldToScreen({0, 0, 0});
  SDL_Color before = off.PixelAt(int(row.x), 1920 - int(row.y));

  Finger(SDL_FINGERDOWN, {0, -6, 0});  // on the sponge
  for (float x : {-3.5f, -1.0f, 1.5f, 3.5f}) Finger(SDL_FINGERMOTION, {x, 0, 0});
  Finger(SDL_FINGERUP, {3.5f, 0, 0});
  EXPECT_EQ(AlphaUnder({0, 0, 0}), 0);
  EXPECT_EQ(AlphaUnder({-2.2f, 0.2f, 0}), 0);  // joined between the finger's frames
  EXPECT_GT(AlphaUnder({0, 5, 0}), 200);       // untouched higher up

  off.Render(game.w());
  SDL_Color after = off.PixelAt(int(row.x), 1920 - int(row.y));
  EXPECT_NE(after.r, before.r) << "the machine shows where the mud went";
  SDL_Color still = off.PixelAt(int(row.x), 1920 - int(game.WorldToScreen({0, 5, 0}).y));
  EXPECT_GT(int(still.r), int(still.b)) << "mud is brown";
}

TEST_F(CleaningInTheWindow, TheSnapshotReadsTheScreenUnderTheCanvas) {
  OffscreenRenderer off(&game.svc.log);
  ASSERT_TRUE(off.ok());
  game.w().services.screen = &off;
  auto shot = dust->GetScreenshot();
  game.w().services.screen = nullptr;
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->width, 8.2 * 96, 2);
  EXPECT_NEAR(shot->height, 11.3 * 96, 2);
  // The middle of the snapshot is the mud's middle.
  const uint8_t* mid =
      &shot->pixels[(size_t(shot->height / 2) * size_t(shot->width) + size_t(shot->width / 2)) * 4];
  size_t tx = size_t(dust->texWidth / 2), ty = size_t(dust->texHeight / 2);
  const uint8_t* mud = &dust->pixels[(ty * size_t(dust->texWidth) + tx) * 4];
  EXPECT_NEAR(mid[0], mud[0], 40);
  EXPECT_NEAR(mid[2], mud[2], 40);
}

}  // namespace
}  // namespace sb
