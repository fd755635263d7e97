// Prefab instances marked "deferred": loaded as empty shells, built when the game asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/headless/HeadlessGame.h"
#include "tools/Validate.h"

namespace sb::test {
namespace {

// Carries one reference meant for the prefab's inside and one for the scene around it, and counts
// its awakenings, so a test can see how and when an instance was built.
class Probe : public Component {
 public:
  Handle<GameObject> inside, outside;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class DeferredContent : public ::testing::Test {
 protected:
  ScopedRegistry registry;
  std::filesystem::path root;
  void SetUp() override {
    RegisterEngineTypes();
    if (!Registry::Get().Find("DeferredProbe"))
      Register<Probe>("DeferredProbe")
          .Field("inside", &Probe::inside)
          .Field("outside", &Probe::outside);
    root = std::filesystem::temp_directory_path() /
           ("sbdeferred-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder name has no process id in it, so an earlier run that was cut short may have left
    // files under the same name.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "prefabs");
    Write("scenes/catalogue.json", R"({"scenes": [{"name": "01First", "file": "scenes/a.json"}]})");
    // Refers into itself and out to the scene around it.
    Write("prefabs/Box.json", R"({"name": "Box", "components": [{"type": "DeferredProbe",
      "fields": {"inside": {"ref": "./Lid"}, "outside": {"ref": "Hud"}}}],
      "children": [{"name": "Lid"}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  // Levels is the second object, so the first instance given is at /objects/1/children/0 in the
  // problem paths below. Ctl holds a reference from outside the instances, by default to the shell
  // L1.
  void WriteScene(const std::string& levels, const std::string& controllerRef = "Levels/L1") {
    Write("scenes/a.json", R"({"objects": [{"name": "Hud"}, {"name": "Levels", "children": [)" +
                               levels + R"(]}, {"name": "Ctl", "components": [{"type":
      "DeferredProbe", "fields": {"outside": {"ref": ")" +
                               controllerRef + R"("}}}]}]})");
  }
  // The text of extra goes in last, after "active": false, so a test can add keys or repeat one.
  static std::string Level(const char* name, const char* extra = R"("deferred": true)") {
    return std::string(R"({"prefab": "prefabs/Box.json", "name": ")") + name +
           R"(", "active": false, )" + extra + "}";
  }
};

TEST_F(DeferredContent, LoadsAsAnEmptyShellAndIsBuiltOnceWhenAsked) {
  WriteScene(Level("L0") + ", " + Level("L1"));
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01First"));
  // The levels are inactive, hence the lookup that also covers hidden objects.
  GameObject* l0 = g.w().FindIncludingHidden("Levels/L0");
  GameObject* l1 = g.w().FindIncludingHidden("Levels/L1");
  ASSERT_TRUE(l0 && l1);
  EXPECT_TRUE(l1->contentDeferred());
  EXPECT_EQ(l1->childCount(), 0u);
  EXPECT_TRUE(l1->components().empty());
  EXPECT_EQ(g.Find("Ctl")->GetComponent<Probe>()->outside.Get(), l1) << "the shell is the target";

  // The prefab has one component, on its root, and Lid has none, so building one shell must raise
  // the count by exactly 1.
  const size_t before = g.w().liveComponents();
  ASSERT_TRUE(g.w().BuildDeferred(*l1));
  EXPECT_FALSE(l1->contentDeferred());
  auto* probe = l1->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->inside.Get(), l1->Find("Lid")) << "the prefab's own references";
  EXPECT_EQ(probe->outside.Get(), g.w().FindIncludingHidden("Hud")) << "the scene around it";
  EXPECT_EQ(g.w().liveComponents(), before + 1);
  EXPECT_EQ(probe->awakes, 0) << "hidden: it wakes when shown";
  l1->SetActive(true);
  EXPECT_EQ(probe->awakes, 1);

  // Asking again for something already built succeeds and changes nothing: a second build would
  // leave two Lids.
  ASSERT_TRUE(g.w().BuildDeferred(*l1));
  EXPECT_EQ(l1->childCount(), 1u) << "built once";
  EXPECT_TRUE(l0->contentDeferred()) << "the other shell stays empty";
  EXPECT_TRUE(l0->components().empty());
}

TEST_F(DeferredContent, AShownShellWakesAsItIsBuilt) {
  // The object then has "active" twice, false and then true, and the test counts on the later one.
  // The shell is already shown when it is built, so its component wakes without a SetActive call.
  WriteScene(Level("L1", R"("deferred": true, "active": true)"));
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01First"));
  GameObject* l1 = g.Find("Levels/L1");
  ASSERT_NE(l1, nullptr);
  ASSERT_TRUE(g.w().BuildDeferred(*l1));
  ASSERT_NE(l1->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(l1->GetComponent<Probe>()->awakes, 1);
}

TEST_F(DeferredContent, APrefabBrokenAfterTheLoadLeavesTheShellEmptyAndIsLogged) {
  WriteScene(Level("L1"));
  HeadlessGame g(root);
  ASSERT_TRUE(g.Load("01First"));
  // The scene has loaded against the sound prefab by now. The build sees the new text, so it can
  // fail long after a load that succeeded, and must then leave no half-built content behind.
  Write("prefabs/Box.json", R"({"name": "Box", "components": [{"type": "Nope"}]})");
  GameObject* l1 = g.w().FindIncludingHidden("Levels/L1");
  EXPECT_FALSE(g.w().BuildDeferred(*l1));
  EXPECT_TRUE(l1->components().empty());
  EXPECT_EQ(l1->childCount(), 0u);
  EXPECT_TRUE(g.svc.log.Contains("were not built"));
  EXPECT_TRUE(g.svc.log.Contains("unknown component type"));
}

// The validator loads as the game does and then builds every shell, so that nothing a deferred
// instance holds goes unchecked.
TEST_F(DeferredContent, ProblemsAreReportedWithFileAndPath) {
  Write("prefabs/Bad.json",
        R"({"name": "Bad", "components": [{"type": "DeferredProbe", "fields": {"hitz": 1}}]})");
  // Each row gives the instances under Levels, the reference held by Ctl, and the message and file
  // the report must contain. Where the instance has no name of its own, Ctl points at Hud, because
  // there is no Levels/L1 to refer to.
  const struct {
    const char* label;
    std::string levels, ref, message, file;
  } cases[] = {
      {"not a truth value", Level("L1", R"("deferred": "yes")"), "Levels/L1",
       "/objects/1/children/0/deferred: expected true or false", "scenes/a.json"},
      {"not a prefab instance", R"({"name": "L1", "deferred": true})", "Levels/L1",
       "only a prefab instance can be built on demand", "scenes/a.json"},
      {"no name of its own", R"({"prefab": "prefabs/Box.json", "deferred": true})", "Hud",
       "needs a \"name\" of its own", "scenes/a.json"},
      {"a reference inside a shell", Level("L1"), "Levels/L1/Lid",
       "unresolved reference \"Levels/L1/Lid\"", "scenes/a.json"},
      {"a problem inside the prefab",
       R"({"prefab": "prefabs/Bad.json", "name": "L1", "deferred": true})", "Levels/L1",
       "/objects/1/children/0/components/0/fields/hitz: unknown field", "scenes/a.json"},
      {"the loader's own key", Level("L1", R"("$deferred": {})"), "Levels/L1",
       "\"$deferred\" is reserved for the loader", "scenes/a.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteScene(c.levels, c.ref);
    // The problems are joined into one text, so a row passes wherever its message stands in the
    // list, and others may stand beside it.
    std::string all;
    for (auto& e : ValidateFile(root, "scenes/a.json")) all += e + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
    EXPECT_NE(all.find(c.file), std::string::npos) << all;
  }
  // The counterpart to the rows above: two proper shells and a reference to one of them give no
  // problem at all.
  WriteScene(Level("L0") + ", " + Level("L1"));
  EXPECT_TRUE(ValidateFile(root, "scenes/a.json").empty());
}

}  // namespace
}  // namespace sb::test
