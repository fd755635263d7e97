// A scene load is built in slices over the ends of several frames while the running scene goes on;
// the child sees the old scene until the new one replaces it whole, and a refused file changes
// nothing. The slices are counted in pieces of work, so the same load takes the same frames on
// any machine.
#include <filesystem>
#include <fstream>

#include "platform/data/Registry.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Sprite.h"

namespace sb::test {
namespace {

constexpr int kBigObjects = 60;

class SceneBuildSteps : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::unique_ptr<HeadlessGame> game;

  void SetUp() override {
    static const bool registered = (RegisterEngineTypes(), true);
    (void)registered;
    root =
        std::filesystem::temp_directory_path() /
        ("sbsteps-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    Write("scenes/catalogue.json", R"({"scenes": [{"name": "Small", "file": "scenes/small.json"},
                                                   {"name": "Big", "file": "scenes/big.json"},
                                                   {"name": "Other", "file": "scenes/other.json"},
                                                   {"name": "Broken", "file": "scenes/broken.json"}]})");
    Write("scenes/small.json", R"({"camera": {"position": [3, 4, -10], "orthographicSize": 7},
                                   "objects": [{"name": "Small"}]})");
    Write("scenes/other.json", R"({"objects": [{"name": "Other"}]})");
    Write("scenes/big.json", BigScene(""));
    game = std::make_unique<HeadlessGame>(root);
    ASSERT_TRUE(game->Load("Small"));
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  World& w() { return game->w(); }

  // Objects with a sprite each under one root; `last` ends the list (a broken piece, say).
  static std::string BigScene(const std::string& last) {
    std::string objects;
    for (int i = 0; i < kBigObjects; ++i)
      objects += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                 R"(", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "🍎"}}]})";
    return R"({"objects": [{"name": "Big", "children": [)" + objects + "]}" + last + "]}";
  }
  int BuiltObjects() {
    GameObject* big = w().FindIncludingHidden("Big");
    return big ? static_cast<int>(big->GetComponentsInChildren<SpriteRenderer>(true).size()) : 0;
  }
};

TEST_F(SceneBuildSteps, ABigSceneIsBuiltOverSeveralFramesAndAppearsWhole) {
  w().loadUnitsPerFrame = 20;
  ASSERT_TRUE(w().LoadScene("Big"));
  int frames = 0;
  while (w().loadPending()) {
    // Until it is in place, the child sees the running scene and nothing of the next.
    EXPECT_EQ(w().activeSceneName(), "Small");
    EXPECT_NE(w().Find("Small"), nullptr);
    EXPECT_EQ(w().FindIncludingHidden("Big"), nullptr);
    game->Frames(1);
    ASSERT_LT(++frames, 100);
  }
  EXPECT_EQ(w().activeSceneName(), "Big");
  EXPECT_EQ(BuiltObjects(), kBigObjects);
  EXPECT_EQ(w().Find("Small"), nullptr);
  // One object is a piece wherever it sits, so the one root and its 60 children are spread over
  // the frames too: the file, 61 expanded, 61 built and 60 components' fields at 20 a frame.
  EXPECT_EQ(frames, 10);

  // Counted pieces, not time: the same load takes the same frames again, and all at once with no
  // budget (the frame it was asked in).
  const struct {
    size_t units;
    int frames;
  } cases[] = {{20, 10}, {1000, 1}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    ASSERT_TRUE(game->Load("Small"));
    w().loadUnitsPerFrame = c.units;
    ASSERT_TRUE(w().LoadScene("Big"));
    EXPECT_EQ(game->FramesUntilLoaded(), c.frames);
    EXPECT_EQ(BuiltObjects(), kBigObjects);
  }
}

// Each object's name, shown state and components, and below it its children, in order.
std::string Outline(const GameObject& o) {
  std::string s = o.name + (o.activeSelf() ? "" : "(hidden)");
  for (const auto& c : o.components()) s += " " + c->type()->name;
  s += " [";
  for (const auto& ch : o.children()) s += Outline(*ch) + ";";
  return s + "]";
}

TEST_F(SceneBuildSteps, AScenePausedBetweenAnyTwoObjectsIsBuiltAsIfAtOnce) {
  // Prefabs inside prefabs, an instance overriding a child of its prefab, and a child that comes
  // after a subtree: a slice of one piece stops inside each of them.
  std::filesystem::create_directories(root / "prefabs");
  Write("prefabs/leaf.json", R"({"name": "Leaf", "components": [{"type": "SpriteRenderer",
                                  "fields": {"sprite": "🍐"}}]})");
  Write("prefabs/branch.json", R"({"name": "Branch", "children": [
      {"prefab": "prefabs/leaf.json", "name": "A"}, {"name": "Mid", "children": [
        {"prefab": "prefabs/leaf.json", "name": "B", "active": false}]},
      {"prefab": "prefabs/leaf.json", "name": "C"}]})");
  Write("scenes/other.json", R"({"objects": [{"name": "Top", "children": [
      {"prefab": "prefabs/branch.json", "name": "One", "children": [{"name": "Mid",
        "components": [{"type": "SpriteRenderer", "fields": {"sprite": "🍎"}}]}]},
      {"name": "Between", "children": [{"prefab": "prefabs/branch.json", "name": "Two"}]},
      {"name": "After"}]}, {"name": "Second", "children": [{"name": "Only"}]}]})");
  auto outline = [&] {
    std::string s;
    for (const char* r : {"Top", "Second"}) {
      GameObject* o = w().FindIncludingHidden(r);
      s += o ? Outline(*o) + "\n" : std::string("missing ") + r + "\n";
    }
    return s;
  };
  ASSERT_TRUE(game->Load("Other"));
  const std::string atOnce = outline();
  EXPECT_NE(atOnce.find("Mid SpriteRenderer [B(hidden) SpriteRenderer []"), std::string::npos)
      << atOnce;

  ASSERT_TRUE(game->Load("Small"));
  w().loadUnitsPerFrame = 1;
  ASSERT_TRUE(w().LoadScene("Other"));
  EXPECT_GT(game->FramesUntilLoaded(), 20);
  EXPECT_EQ(outline(), atOnce);

  // A prefab that includes itself below a sibling's finished subtree is still found and refused.
  Write("prefabs/loop.json", R"({"name": "Loop", "children": [{"name": "Deep", "children": [
      {"prefab": "prefabs/loop.json", "name": "Again"}]}]})");
  Write("scenes/broken.json", R"({"objects": [{"name": "Top", "children": [
      {"prefab": "prefabs/branch.json", "name": "Fine"},
      {"prefab": "prefabs/loop.json", "name": "Loop"}]}]})");
  ASSERT_TRUE(w().LoadScene("Broken"));
  game->FramesUntilLoaded();
  EXPECT_EQ(w().activeSceneName(), "Other");
  EXPECT_TRUE(game->svc.log.Contains("prefab \"prefabs/loop.json\" includes itself"));
}

TEST_F(SceneBuildSteps, ARefusedSceneLeavesTheRunningOneAndItsViewAlone) {
  const struct {
    const char* label;
    std::string file;
    const char* message;
  } cases[] = {
      {"not JSON", "{\"objects\": [", "not valid JSON"},
      {"an unknown component after many good pieces",
       BigScene(R"(, {"name": "Last", "components": [{"type": "Nope"}]})"),
       "unknown component type \"Nope\""},
      {"a bad field in the last component read",
       BigScene(R"(, {"name": "Last", "components": [{"type": "SpriteRenderer",
                                                     "fields": {"sprite": 5}}]})"),
       "/sprite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Write("scenes/broken.json", c.file);
    w().loadUnitsPerFrame = 20;
    const uint64_t loads = w().sceneLoads();
    w().camera.position = {5, 6, -10};  // the running scene's own view, panned
    ASSERT_TRUE(w().LoadScene("Broken"));
    game->FramesUntilLoaded();
    EXPECT_FALSE(w().loadPending()) << "the refused load is dropped";
    EXPECT_EQ(w().sceneLoads(), loads);
    EXPECT_EQ(w().activeSceneName(), "Small");
    EXPECT_NE(w().Find("Small"), nullptr);
    EXPECT_EQ(w().camera.position, (Vec3{5, 6, -10}));
    EXPECT_TRUE(game->svc.log.Contains(c.message));
    EXPECT_TRUE(game->svc.log.Contains("the current scene keeps running"));
    game->svc.log.lines.clear();
  }
  // And the next good load goes ahead.
  ASSERT_TRUE(w().LoadScene("Big"));
  game->FramesUntilLoaded();
  EXPECT_EQ(w().activeSceneName(), "Big");
}

TEST_F(SceneBuildSteps, APreparedSceneIsSwappedInAtTheEndOfTheFrameItsLoadIsAskedIn) {
  w().loadUnitsPerFrame = 20;
  ASSERT_TRUE(w().PrepareScene("Big"));
  game->Frames(30);  // the loading panel's wait
  EXPECT_EQ(w().activeSceneName(), "Small") << "prepared, never shown before its load";
  EXPECT_EQ(w().FindIncludingHidden("Big"), nullptr);
  ASSERT_TRUE(w().LoadScene("Big"));
  game->Frames(1);
  EXPECT_EQ(w().activeSceneName(), "Big");
  EXPECT_EQ(BuiltObjects(), kBigObjects);

  // Another scene asked for instead drops the prepared one; an unknown name prepares nothing and
  // leaves its report to the load.
  ASSERT_TRUE(w().PrepareScene("Small"));
  game->Frames(2);
  EXPECT_FALSE(w().PrepareScene("Nowhere"));
  EXPECT_FALSE(game->svc.log.Contains("Nowhere"));
  ASSERT_TRUE(w().LoadScene("Other"));
  game->FramesUntilLoaded();
  EXPECT_EQ(w().activeSceneName(), "Other");
  EXPECT_EQ(w().Find("Small"), nullptr);
}

}  // namespace
}  // namespace sb::test
