// What a scene load clears from the world and what it keeps: a scene must look and behave the
// same whether it is loaded directly or reached after others changed the world.
#include <filesystem>
#include <fstream>

#include "../EngineFixture.h"
#include "platform/anim/Tween.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"
#include "tools/Validate.h"

namespace sb::test {
namespace {

class SceneLoadReset : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::unique_ptr<HeadlessGame> game;
  Journal j;

  void SetUp() override {
    RegisterEngineTypes();
    root =
        std::filesystem::temp_directory_path() /
        ("sbreset-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    Write("scenes/catalogue.json", R"({"scenes": [{"name": "Map", "file": "scenes/map.json"},
                                                   {"name": "Plain", "file": "scenes/plain.json"}]})");
    Write("scenes/map.json", R"({"camera": {"position": [3, -40, -10], "orthographicSize": 6,
                                            "background": "#ff0000"},
                                 "objects": [{"name": "Map"}]})");
    Write("scenes/plain.json", R"({"objects": [{"name": "Plain"}]})");
    game = std::make_unique<HeadlessGame>(root);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  World& w() { return game->w(); }
  // Loads by name at the end of a frame, as a button's handler does.
  void LoadLater(const char* scene) {
    ASSERT_TRUE(w().LoadScene(scene));
    game->Frames(1);
    ASSERT_EQ(w().activeSceneName(), scene);
  }
  GameObject& Target(const char* name, Vec3 at) {
    GameObject& o = w().CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<BoxCollider2D>().size = {2, 2};
    o.AddComponent<Recorder>(&j, name);
    return o;
  }
};

TEST_F(SceneLoadReset, EachSceneOpensOnItsOwnViewWhateverTheLastOneDidToTheCamera) {
  const Camera defaults;
  ASSERT_TRUE(game->Load("Map"));
  EXPECT_EQ(w().camera.position, (Vec3{3, -40, -10}));
  EXPECT_FLOAT_EQ(w().camera.orthographicSize, 6);
  EXPECT_FLOAT_EQ(w().camera.background.g, 0);
  // The map's finger pans the view and a scene zooms; neither may reach the next scene.
  w().camera.position = {1, 75, -10};
  w().camera.orthographicSize = 14;
  LoadLater("Plain");
  EXPECT_EQ(w().camera.position, defaults.position);
  EXPECT_FLOAT_EQ(w().camera.orthographicSize, defaults.orthographicSize);
  EXPECT_FLOAT_EQ(w().camera.background.b, defaults.background.b);
  w().camera.position = {9, 9, -10};
  LoadLater("Map");
  EXPECT_EQ(w().camera.position, (Vec3{3, -40, -10})) << "and back to the scene's own view";
}

TEST_F(SceneLoadReset, ABrokenCameraBlockIsRefusedWithItsPath) {
  const struct {
    const char* label;
    const char* camera;
    const char* message;
  } cases[] = {
      {"not an object", "5", "/camera: expected"},
      {"unknown key", R"({"zoom": 2})", "/camera/zoom: unknown key"},
      {"zero size", R"({"orthographicSize": 0})",
       "/camera/orthographicSize: expected a number above 0"},
      {"negative size", R"({"orthographicSize": -3})", "/camera/orthographicSize"},
      {"position of words", R"({"position": ["a", 1]})", "/camera/position: expected Vec3"},
      {"background", R"({"background": "red"})", "/camera/background: expected Color"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Write("scenes/plain.json", std::string(R"({"camera": )") + c.camera + R"(, "objects": []})");
    std::string all;
    for (auto& e : ValidateFile(root, "scenes/plain.json")) all += e + "\n";
    EXPECT_NE(all.find("scenes/plain.json: " + std::string(c.message)), std::string::npos) << all;
  }
  // A refused scene leaves the running one and its view alone.
  ASSERT_TRUE(game->Load("Map"));
  w().LoadScene("Plain");
  game->Frames(1);
  EXPECT_EQ(w().activeSceneName(), "Map");
  EXPECT_EQ(w().camera.position, (Vec3{3, -40, -10}));
}

TEST_F(SceneLoadReset, ASceneNeverStartsPausedOrSlowed) {
  ASSERT_TRUE(game->Load("Map"));
  w().time.timeScale = 0;  // left paused (a pause dialog's home button that forgot the clock)
  w().time.targetFrameRate = 30;
  LoadLater("Plain");
  EXPECT_FLOAT_EQ(w().time.timeScale, 1);
  EXPECT_EQ(w().time.targetFrameRate, 60);
  const double before = w().time.time();
  game->Frames(6);
  EXPECT_GT(w().time.time(), before) << "its timed sequences and tweens run";
}

// A finger that pressed in one scene and lifts in the next: the release reaches nothing there,
// and the new scene's objects never take that press, while the next real press works.
TEST_F(SceneLoadReset, APressFromTheLastSceneReachesNothingInTheNext) {
  ASSERT_TRUE(game->Load("Map"));
  Target("old", {3, -40, 0});  // the middle of the screen in each scene
  game->Frames(1);
  const Vec2 at = game->WorldToScreen({3, -40, 0});
  w().input.PointerDown(at);
  game->Frames(1);
  ASSERT_TRUE(j.Has("old.OnMouseDown"));
  LoadLater("Plain");
  GameObject& fresh = Target("fresh", {0, 0, 0});
  game->Frames(1);
  ASSERT_EQ(w().physics.OverlapPoint(w().camera.ScreenToWorldPoint({at.x, at.y, 0}).xy()),
            fresh.GetComponent<Collider2D>());
  EXPECT_TRUE(w().input.GetMouseButton()) << "the finger is still on the glass";
  w().HandPressTo(fresh);
  w().input.PointerMove(at + Vec2{4, 0});
  game->Frames(2);
  w().input.PointerUp(at);
  game->Frames(1);
  EXPECT_EQ(
      j.Count("fresh.OnMouseDown") + j.Count("fresh.OnMouseDrag") + j.Count("fresh.OnMouseUp"), 0);
  EXPECT_EQ(w().PointerTarget(), nullptr);
  game->Tap(at);
  EXPECT_TRUE(j.Has("fresh.OnMouseDown"));
  EXPECT_TRUE(j.Has("fresh.OnMouseUp"));
}

TEST_F(SceneLoadReset, ContactsGoWithTheirSceneAndKeptObjectsKeepTheirTweens) {
  ASSERT_TRUE(game->Load("Map"));
  GameObject& kept = Target("kept", {0, 0, 0});
  w().DontDestroyOnLoad(&kept);
  Target("toucher", {0.5f, 0, 0}).AddComponent<Rigidbody2D>();
  DOScale(kept, 3.0f, 1.0f);
  game->Frames(2);
  ASSERT_EQ(w().physics.activeContacts(), 1u);
  // The menu's one-finger choice is meant for the whole run.
  w().input.multiTouchEnabled = false;
  LoadLater("Plain");
  EXPECT_EQ(w().physics.activeContacts(), 0u);
  EXPECT_FALSE(j.Has("kept.OnTriggerExit2D")) << "no exit from a collider that is gone";
  EXPECT_FALSE(w().input.multiTouchEnabled);
  const float scale = kept.localScale().x;
  game->Frames(6);
  EXPECT_GT(kept.localScale().x, scale) << "the kept object's tween runs on";
}

}  // namespace
}  // namespace sb::test
