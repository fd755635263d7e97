/*
 * Pans a camera over a background rectangle with simulated finger drags and checks where the view
 * ends up. Build sets up the picture, a canvas button and the camera object, then runs a frame,
 * after which the controller's limits can be read. The tests compare those limits with values
 * worked out from the picture and the screen shape, then drag and read the world camera's
 * position.
 */
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"
#include "shell/CameraControllerIndependentScript.h"

namespace sb {
namespace {

using Cam = CameraControllerIndependentScript;

// A camera object panning over a background picture, with one UI button on screen.
class CameraControllerTest : public ::testing::Test {
 protected:
  HeadlessGame game;
  // Both point at objects the world owns and are null until Build has run.
  GameObject* bg = nullptr;
  Cam* cam = nullptr;

  // The camera size and the picture must be in place before the closing frame, because the limits
  // depend on both.
  void Build(Vec3 bgAt, Vec2 bgSize, float orthoSize = 10) {
    RegisterGameTypes();
    game.w().camera.orthographicSize = orthoSize;
    bg = &game.w().CreateObject("Map");
    bg->SetLocalPosition(bgAt);
    auto& sr = bg->AddComponent<SpriteRenderer>();
    sr.sprite = "shape:rect";
    sr.size = bgSize;
    GameObject& canvas = game.w().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
    GameObject& button = game.w().CreateObject("Back", &canvas);
    button.SetLocalPosition({-400, 800, 0});
    button.AddComponent<RectTransform>().sizeDelta = {160, 160};
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    GameObject& camObj = game.w().CreateObject("MainCamera");
    cam = &camObj.AddComponent<Cam>();
    cam->bgObject = bg;
    game.Frames(1);
  }
  Vec3 CameraAt() const { return game.world->camera.position; }
  // A finger drag in screen pixels.
  void Drag(Vec2 from, Vec2 to) { game.Drag(from, to, 12); }
};

TEST_F(CameraControllerTest, LimitsComeFromThePictureAndTheScreenShape) {
  const struct {
    const char* label;
    float ortho;
  } cases[] = {{"size 10", 10}, {"size 8: a narrower half-width", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each round adds another set of objects to the same world; bg and cam move on to the newest.
    Build({1, 2, 0}, {20, 56}, c.ortho);
    // Half the view's width in world units: 5.625 at size 10 and 4.5 at size 8. At size 10 the
    // horizontal limits are therefore -3.375 and 5.375.
    const float h = c.ortho * 1080.0f / 1920.0f;
    EXPECT_NEAR(cam->minimum_CameraX, 1 - 10 + h, 1e-4);
    EXPECT_NEAR(cam->maximum_CameraX, 1 + 10 - h, 1e-4);
    // Vertically the reach is the height over 2.8, here 20 and not the half height of 28, and the
    // inset is again the half-width. At size 10 this gives -12.375 and 16.375.
    EXPECT_NEAR(cam->minimum_CameraY, 2 - 56 / 2.8f + h, 1e-4);
    EXPECT_NEAR(cam->maximum_CameraY, 2 + 56 / 2.8f - h, 1e-4);
    EXPECT_EQ(CameraAt().z, -10);
  }
}

TEST_F(CameraControllerTest, TheViewMovesOppositeTheFingerAndStopsAtTheEdge) {
  Build({0, 0, 0}, {20, 56});
  // 96 pixels are one world unit at size 10: a finger moving 192 px up moves the view 2 down.
  Drag({540, 900}, {540, 1092});
  EXPECT_NEAR(CameraAt().y, -2, 1e-3);
  EXPECT_NEAR(CameraAt().x, 0, 1e-3);
  // Far beyond the right edge of the picture, twice over: the view's left edge meets the
  // picture's.
  Drag({900, 900}, {10, 900});
  Drag({1000, 900}, {0, 900});
  EXPECT_NEAR(CameraAt().x, cam->maximum_CameraX, 1e-4);
  // The limit is 10 - 5.625 = 4.375, so the view's right edge lies on the picture's. The first
  // drag alone, 890 px or about 9.3 units, would overshoot it.
  EXPECT_NEAR(CameraAt().x + game.w().camera.halfWidth(), 10, 1e-4);
  Drag({100, 900}, {1070, 900});
  Drag({100, 900}, {1070, 900});
  EXPECT_NEAR(CameraAt().x - game.w().camera.halfWidth(), -10, 1e-4);
  EXPECT_FALSE(cam->onTouchMove);
}

TEST_F(CameraControllerTest, ADragStartingOnAButtonOrWhileStoppedDoesNotPan) {
  Build({0, 0, 0}, {20, 56});
  // The canvas origin is the screen's centre, so the button at (-400, 800) is found at pixel (140,
  // 1760).
  const Vec2 onButton{540 - 400, 960 + 800};
  Drag(onButton, {540, 300});
  EXPECT_NEAR(CameraAt().y, 0, 1e-4);
  Cam::stop = true;
  // Unstopped, these 400 px would move the view down by about 4.2 units.
  Drag({540, 900}, {540, 1300});
  EXPECT_NEAR(CameraAt().y, 0, 1e-4);
}

TEST_F(CameraControllerTest, OnAPictureNarrowerThanTheViewEveryDragLandsOnALimit) {
  Build({0, 0, 0}, {8, 56});
  // A width of 8 gives a minimum of -4 + 5.625 = 1.625 and a maximum of -1.625, so the limits are
  // crossed and no position satisfies both.
  ASSERT_GT(cam->minimum_CameraX, cam->maximum_CameraX);
  for (float toX : {300.0f, 540.0f, 800.0f}) {
    Drag({540, 900}, {toX, 900});
    const float x = CameraAt().x;
    // Either limit is accepted, even for the drag to 540, which has no sideways movement.
    EXPECT_TRUE(std::abs(x - cam->minimum_CameraX) < 1e-4 ||
                std::abs(x - cam->maximum_CameraX) < 1e-4)
        << x;
  }
}

}  // namespace
}  // namespace sb
