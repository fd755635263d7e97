// The level map in the desktop window: a mouse drag through the window's event routing pans the
// map frame by frame with the pointer, at the letterboxed window's scale, and stops on release.
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlInput.h"

namespace sb {
namespace {

constexpr float kPixelsPerUnit = 96;  // design pixels per world unit on the map

class LevelMapWindow : public ::testing::Test {
 protected:
  HeadlessGame game;
  InputRouter router;
  // A window two thirds of the design size: one window pixel is 1.5 design pixels.
  View view = View::Letterbox(720, 1280);

  void SetUp() override {
    RegisterGameTypes();
    ASSERT_TRUE(game.Load("03LevelSelection"));
    game.Frames(2);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
    }
    router.Route(e, game.w().input, view, nullptr);
    game.Frames(1);
  }
  float CameraY() const { return game.world->camera.position.y; }
  // A window column at this window row where the press lands on the map, not on a button.
  int FreeColumn(int row) {
    for (int x = 20; x < 720; x += 20)
      if (!game.w().UIHit({x * 1.5f, 1920 - row * 1.5f})) return x;
    ADD_FAILURE() << "no free spot on row " << row;
    return 360;
  }
};

TEST_F(LevelMapWindow, AMouseDragPansTheMapWithThePointerEveryFrame) {
  // The map opens at the first level, at the foot of the road.
  const int x = FreeColumn(300);
  const float start = CameraY();
  Mouse(SDL_MOUSEBUTTONDOWN, x, 300);
  // Down the window, 12 window pixels a frame: the view goes up the road as far on every frame.
  for (int step = 1; step <= 30; ++step) {
    Mouse(SDL_MOUSEMOTION, x, 300 + 12 * step);
    ASSERT_NEAR(CameraY(), start + 12 * step * 1.5f / kPixelsPerUnit, 1e-3) << "frame " << step;
  }
  Mouse(SDL_MOUSEBUTTONUP, x, 660);
  const float released = CameraY();
  Mouse(SDL_MOUSEMOTION, x, 1200);  // the button is up: moving on does not pan
  EXPECT_EQ(CameraY(), released);
}

}  // namespace
}  // namespace sb
