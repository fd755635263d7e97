/*
 * Writes small JSON scenes and prefabs into a temporary asset folder, then loads them through
 * HeadlessGame or checks them with ValidateFile. The fixture registers the component types and
 * writes a catalogue of two scenes, and its tests supply the scene files they need before creating
 * the game. Target offers those files fields of several kinds and handlers for event bindings to
 * call. The last two tests start from the example scene in the default asset folder instead: one
 * runs it, the other validates a damaged copy.
 */
#include <filesystem>
#include <fstream>

#include "../EngineFixture.h"
#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/ui/UI.h"
#include "tools/Validate.h"

namespace sb::test {
namespace {

class Target : public Component {
 public:
  int hits = 0;
  std::string said;
  Handle<GameObject> friendObj;
  Handle<SpriteRenderer> sprite;
  Handle<GameObject> prefab;
  std::vector<int> numbers;
  Event onDone;
  void Hit() { ++hits; }
  void Say(std::string s) { said = std::move(s); }
  // The float is cut to an int, so the binding arguments "go" and 2 give "go:2".
  void Two(std::string s, float f) { said = s + ":" + std::to_string(static_cast<int>(f)); }
};

// A scratch asset folder written by each test.
class SceneFiles : public ::testing::Test {
 protected:
  // As a member it exists before SetUp registers anything and outlives TearDown. gtest builds a
  // new fixture for each test, so TestTarget can be registered again every time without being
  // refused as a duplicate.
  ScopedRegistry registry;
  std::filesystem::path root;
  void SetUp() override {
    RegisterEngineTypes();
    RegisterExampleTypes();
    Register<Target>("TestTarget")
        .Field("hits", &Target::hits)
        .Field("friendObj", &Target::friendObj)
        .Field("sprite", &Target::sprite)
        .Field("prefab", &Target::prefab)
        .Field("numbers", &Target::numbers)
        .Field("onDone", &Target::onDone)
        .Handler("Hit", &Target::Hit)
        .Handler("Say", &Target::Say)
        .Handler("Two", &Target::Two);
    // The test's name is part of the path, so tests of this fixture running side by side do not
    // overwrite each other's files. The folder is cleared first because an earlier run that was
    // cut short may have left files behind.
    root =
        std::filesystem::temp_directory_path() /
        ("sbscene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "prefabs");
    // The order here fixes the indices: 01First is 0 and 04Gameplay is 1. The two scene files are
    // not written yet; that is left to each test.
    Write(
        "scenes/catalogue.json",
        R"({"scenes": [{"name": "01First", "file": "scenes/a.json"}, {"name": "04Gameplay", "file": "scenes/b.json"}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. The parent folder must exist already, since the stream does not create it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesBindingsAndPrefabs) {
  // Refs starting with "." are resolved from the root of each instance: "." is the slot itself and
  // "./Shine" its child. This lets one prefab be placed twice without the copies pointing at each
  // other.
  Write("prefabs/Slot.json", R"({"name": "Slot", "tag": "Donut",
    "components": [{"type": "SpriteRenderer", "fields": {"sprite": "🍩", "sortingOrder": 3}},
                   {"type": "TestTarget", "fields": {"sprite": {"ref": ".", "component": "SpriteRenderer"},
                                                     "friendObj": {"ref": "./Shine"}}}],
    "children": [{"name": "Shine", "active": false}]})");
  // Slot1 overrides one field of a component the prefab already has, and Slot2 only the tag.
  // Whatever an instance leaves out must come from the prefab.
  Write("scenes/a.json", R"({"objects": [
    {"name": "Box", "position": [1, 2], "children": [
      {"prefab": "prefabs/Slot.json", "name": "Slot1", "position": [0, 1, 0],
       "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 9}}]},
      {"prefab": "prefabs/Slot.json", "name": "Slot2", "tag": "PinkDonut"}]},
    {"name": "Button", "components": [
      {"type": "Button", "fields": {"onClick": [
        {"target": "Box/Slot1", "component": "TestTarget", "handler": "Hit"},
        {"target": "Box/Slot2", "component": "TestTarget", "handler": "Two", "args": ["go", 2]}]}}]},
    {"name": "Spawner", "components": [{"type": "TestTarget", "fields": {
       "prefab": {"prefab": "prefabs/Slot.json"}, "numbers": [1, 2, 3], "friendObj": {"ref": "Box"}}}]}
  ]})");
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01first")) << (g.w().lastLoadErrors().empty() ? ""
                                                                    : g.w().lastLoadErrors()[0]);
  EXPECT_EQ(g.w().activeSceneName(), "01First");
  EXPECT_EQ(g.w().activeSceneIndex(), 0);
  GameObject* s1 = g.Find("Box/Slot1");
  GameObject* s2 = g.Find("Box/Slot2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->tag, "Donut");
  EXPECT_EQ(s2->tag, "PinkDonut");
  // World height is Box's 2 plus Slot1's local 1.
  EXPECT_NEAR(s1->position().y, 3, 1e-5);
  EXPECT_EQ(s1->GetComponent<SpriteRenderer>()->sortingOrder, 9) << "instance overrides merge";
  EXPECT_EQ(s2->GetComponent<SpriteRenderer>()->sortingOrder, 3);
  auto* t1 = s1->GetComponent<Target>();
  EXPECT_EQ(t1->sprite.Get(), s1->GetComponent<SpriteRenderer>());
  EXPECT_EQ(t1->friendObj.Get(), s1->Find("Shine")) << "prefab refs are relative to the instance";
  // One click runs both bindings: Hit on Slot1 raises hits to 1, and Two on Slot2 stores its text.
  g.w().Find("Button")->GetComponent<Button>()->Click();
  EXPECT_EQ(t1->hits, 1);
  EXPECT_EQ(s2->GetComponent<Target>()->said, "go:2");
  auto* sp = g.Find("Spawner")->GetComponent<Target>();
  ASSERT_TRUE(sp->prefab);
  EXPECT_TRUE(sp->prefab->isTemplate());
  EXPECT_EQ(sp->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.w().Find("Slot"), nullptr) << "templates are not part of the running scene";
  // The copy's reference must lead to the copy's own Shine, not to the template's, and the copy is
  // active in the scene although it comes from a template.
  GameObject* copy = g.w().Instantiate(*sp->prefab.Get());
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Target>()->friendObj.Get(), copy->Find("Shine"));
  // Every field prints back.
  json dump = DumpComponent(*t1);
  // The file said "./Shine", but the dump gives the full path from the scene's top level.
  EXPECT_EQ(dump["friendObj"]["ref"], "Box/Slot1/Shine");
}

TEST_F(SceneFiles, BrokenFilesAreRefusedWithFileAndPath) {
  Write("scenes/a.json", R"({"objects": [{"name": "Ok"}]})");
  struct Case {
    const char* text;
    const char* message;
    // Errors are expected to name the scene file unless a row says otherwise. The self-including
    // prefab is reported under the prefab's own name.
    const char* file = "scenes/b.json";
  } cases[] = {
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
       "/objects/0/components/0/type: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "TestTarget", "fields": {"hitz": 1}}]}]})",
       "/objects/0/components/0/fields/hitz: unknown field"},
      {R"({"objects": [{"name": "X", "components": [{"type": "TestTarget", "fields": {"hits": "three"}}]}]})",
       "/objects/0/components/0/fields/hits: expected int"},
      {R"({"objects": [{"name": "X", "components": [{"type": "TestTarget", "fields": {"friendObj": {"ref": "Nowhere"}}}]}]})",
       "unresolved reference \"Nowhere\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Button", "fields": {"onClick": [{"target": "X", "component": "TestTarget", "handler": "Hit"}]}}]}]})",
       "has no TestTarget"},
      {R"({"objects": [{"name": "X", "components": [{"type": "TestTarget", "fields": {"onDone": [{"target": "X", "component": "TestTarget", "handler": "Fly"}]}}]}]})",
       "has no handler \"Fly\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "TestTarget", "fields": {"onDone": [{"target": "X", "component": "TestTarget", "handler": "Say"}]}}]}]})",
       "takes 1 argument(s)"},
      {R"({"objects": [{"prefab": "../../etc/passwd"}]})", "not a path inside the assets folder"},
      {R"({"objects": [{"prefab": "prefabs/Loop.json"}]})", "includes itself", "prefabs/Loop.json"},
      {R"({"objects": [{"name": "X", "positon": [1, 2]}]})", "/objects/0/positon: unknown key"},
      {R"({"objects": [{"name": "X", "position": [1, "a"]}]})",
       "/objects/0/position: expected Vec3"},
      {R"({"objects": 5})", "/objects: expected a list"},
      {R"({"objects": [)", "not valid JSON"},
      {R"([1, 2])", "expected {\"objects\""},
  };
  Write("prefabs/Loop.json", R"({"name": "L", "children": [{"prefab": "prefabs/Loop.json"}]})");
  for (auto& c : cases) {
    Write("scenes/b.json", c.text);
    auto errors = ValidateFile(root, "scenes/b.json");
    // All errors are joined so that a row passes wherever its message stands in the list; extra
    // errors do not fail it.
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << c.text << "\n got: " << all;
    EXPECT_NE(all.find(c.file), std::string::npos) << "errors name the file: " << all;
  }
  // The running scene survives an attempt to load a broken one.
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01First"));
  // b.json still holds the text of the last row, a bare list, so this load must fail. It is only
  // carried out at the end of the frame, hence the Frames call before the checks.
  g.w().LoadScene("04GamePlay");
  g.Frames(1);
  EXPECT_EQ(g.w().activeSceneName(), "01First");
  EXPECT_NE(g.w().Find("Ok"), nullptr);
  EXPECT_TRUE(g.svc.log.Contains("was not loaded"));
}

TEST_F(SceneFiles, ScenesLoadAtTheEndOfTheFrameByNameOrIndex) {
  Write("scenes/a.json", R"({"objects": [{"name": "A", "components": [{"type": "TestTarget"}]}]})");
  Write("scenes/b.json", R"({"objects": [{"name": "B"}]})");
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01First"));
  GameObject& kept = g.w().CreateObject("Kept");
  g.w().DontDestroyOnLoad(&kept);
  // The handle turns false once its object is destroyed, so it shows the moment the old scene
  // goes, which a raw pointer could not.
  Handle<GameObject> a = g.w().Find("A");
  EXPECT_TRUE(g.w().LoadScene("04GamePlay")) << "names compare without case";
  EXPECT_TRUE(a) << "nothing happens before the end of the frame";
  g.Frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(g.w().activeSceneName(), "04Gameplay");
  EXPECT_EQ(g.w().activeSceneIndex(), 1);
  EXPECT_NE(g.w().Find("Kept"), nullptr);
  // A name outside the catalogue is refused at once with false and a log line, and the frame that
  // follows must leave the current scene in place.
  EXPECT_FALSE(g.w().LoadScene("05Puzzle"));
  EXPECT_TRUE(g.svc.log.Contains("'05Puzzle' couldn't be loaded"));
  g.Frames(1);
  EXPECT_EQ(g.w().activeSceneName(), "04Gameplay");
  EXPECT_TRUE(g.w().LoadScene(0));
  g.Frames(1);
  EXPECT_EQ(g.w().activeSceneName(), "01First");
  // The catalogue has two entries, so the valid indices are 0 and 1.
  EXPECT_FALSE(g.w().LoadScene(7));
}

TEST(ExampleScene, RunsATweenASequenceAndATriggerContact) {
  ScopedRegistry registry;
  RegisterEngineTypes();
  RegisterExampleTypes();
  HeadlessGame g;
  ASSERT_TRUE(g.Load("91EngineExample"));
  GameObject* star = g.Find("Star");
  GameObject* light = g.Find("Lamp/Light");
  auto* goal = g.Find("Goal")->GetComponent<TriggerCounter>();
  g.Seconds(0.25f);
  EXPECT_GT(star->localScale().x, 1.1f) << "the pulse tween is running";
  EXPECT_TRUE(light->activeSelf());
  // Times add up: 0.25 s and 0.3 s make 0.55 s here, and the 1.5 s below brings the total to 2.05
  // s.
  g.Seconds(0.3f);
  EXPECT_FALSE(light->activeSelf()) << "the blinker's sequence switched it off";
  EXPECT_EQ(goal->contacts, 0);
  g.Seconds(1.5f);  // the ball rolls into the goal
  EXPECT_EQ(goal->contacts, 1);
  EXPECT_EQ(goal->lastTag, "Ball");
}

TEST(ExampleScene, ValidatorRejectsABrokenCopyNamingFileAndField) {
  ScopedRegistry registry;
  RegisterEngineTypes();
  RegisterExampleTypes();
  auto root = std::filesystem::temp_directory_path() / "sbscene-broken-copy";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "scenes");
  std::ifstream in(HeadlessGame::DefaultAssetRoot() / "scenes" / "91EngineExample.json");
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function named text.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The untouched scene has to validate first, so that the single error found later can only come
  // from the changed value.
  EXPECT_TRUE(
      ValidateFile(HeadlessGame::DefaultAssetRoot(), "scenes/91EngineExample.json").empty());
  auto pos = text.find("\"speed\": 4");
  ASSERT_NE(pos, std::string::npos);
  // 10 is the length of the matched text, quotes, colon, space and digit included. A change to the
  // search text needs the same change here.
  text.replace(pos, 10, "\"speed\": \"fast\"");
  std::ofstream(root / "scenes" / "Broken.json") << text;
  auto errors = ValidateFile(root, "scenes/Broken.json");
  // Asserted rather than expected, because errors[0] is read next and must exist.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "scenes/Broken.json: /objects/2/components/3/fields/speed: expected float, got string "
            "\"fast\"");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace sb::test
