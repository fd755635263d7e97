// What the renderer leaves out: draws wholly under an opaque rectangle drawn later, and nothing
// that would show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "../AssetFolderTest.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/Offscreen.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class DrawLess : public test::OneSceneTest {
 protected:
  MemoryLog log;
};

// Two red squares and a red dot in the world, and a panel over them: what the panel hides is left
// out, and the picture is what it would be with everything drawn.
TEST_F(DrawLess, OnlyWhatAnOpaquePanelWhollyCoversIsLeftOut) {
  const std::string world = R"(
    {"name": "A", "position": [0, 0, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#ff0000", "size": [2, 2]}}]},
    {"name": "B", "position": [1, 2, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:circle", "color": "#ff0000", "size": [1, 1]}}]},
    {"name": "C", "position": [0, -3, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "shape:rect", "color": "#ff0000", "size": [2, 2]}}]},)";
  auto panel = [](const char* size, const char* colour, const char* more) -> std::string {
    return std::string(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": )") +
           size + R"(}}, {"type": "Image", "fields": {"color": ")" + colour + "\"" + more +
           "}}]}]}";
  };
  const struct {
    const char* label;
    std::string canvas;
    float turn;   // degrees, the panel's
    int hidden;   // draws left out: the squares, and the background under a full-screen panel
    int r, g, b;  // at the first square's centre
  } cases[] = {
      {"a full-screen opaque backdrop", panel("[1080, 1920]", "#2040ff", ""), 0, 4, 32, 64, 255},
      {"a translucent backdrop", panel("[1080, 1920]", "#2040ff80", ""), 0, 0, 144, 32, 128},
      {"an opaque panel over the middle only", panel("[700, 700]", "#2040ff", ""), 0, 2, 32, 64,
       255},
      // Not told apart from one that leaves a corner uncovered: drawn under, as before.
      {"a turned opaque panel", panel("[1080, 1920]", "#2040ff", ""), 10, 0, 32, 64, 255},
      // Its opaque middle is a draw of its own: the squares under it go, the clear stays.
      {"a rounded opaque panel: its corners show",
       R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
          {"type": "Image", "fields": {"sprite": "shape:roundrect", "color": "#2040ff"}}]}]})",
       0, 3, 32, 64, 255},
      {"an opaque panel in a faded group",
       R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
          {"type": "CanvasGroup", "fields": {"alpha": 0.5}},
          {"type": "Image", "fields": {"color": "#2040ff"}}]}]})",
       0, 0, 144, 32, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame& g = Load(world + c.canvas);
    g.Find("Canvas/Panel")->SetLocalEulerAngles({0, 0, c.turn});
    OffscreenRenderer shot(&log, 540, 960);
    ASSERT_TRUE(shot.ok());
    shot.Render(g.w());
    EXPECT_EQ(shot.drawStats().hidden, c.hidden);
    SDL_Color at = shot.PixelAt(270, 480);
    EXPECT_NEAR(at.r, c.r, 3);
    EXPECT_NEAR(at.g, c.g, 3);
    EXPECT_NEAR(at.b, c.b, 3);
  }
}

}  // namespace
}  // namespace sb
