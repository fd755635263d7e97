// Scene and prefab files written to break the loader: each is refused with its file and JSON
// path, never read out of bounds, aborted on, recursed to death or expanded without end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"
#include "tools/Validate.h"

namespace sb::test {
namespace {

namespace fs = std::filesystem;

class HostileFiles : public ::testing::Test {
 protected:
  ScopedRegistry registry;
  void SetUp() override {
    RegisterEngineTypes();
    RegisterExampleTypes();
    // The assets lie one level below base, so a test can put files beside the assets folder,
    // outside what the loader may read, and TearDown still removes them. The process id keeps runs
    // at the same time apart.
    base = fs::temp_directory_path() /
           ("sb-hostile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    root = base / "assets";
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
    Write("scenes/catalogue.json", R"({"scenes": []})");
  }
  void TearDown() override { fs::remove_all(base); }
  void Write(const std::string& rel, const std::string& text) {
    // Binary mode writes the bytes just as the test gives them, with no line-end conversion.
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  // Every problem of one file, one a line.
  std::string Problems(const std::string& rel) {
    std::string all;
    for (auto& e : ValidateFile(root, rel)) all += e + "\n";
    return all;
  }
  // Loads a scene of one object and hands back its root (null when refused).
  GameObject* LoadOne(const std::string& objectJson) {
    Write("scenes/s.json", R"({"objects": [)" + objectJson + "]}");
    result = SceneLoader(world, root).LoadFile("scenes/s.json");
    return result.ok ? result.roots.at(0).get() : nullptr;
  }
  fs::path base, root;
  HeadlessServices svc;
  World world{svc.services()};
  // Declared after world, so the loaded objects are destroyed before the world they were loaded
  // for.
  LoadResult result;
};

TEST_F(HostileFiles, ColoursAndVectorsTakeTheirOwnObjectFormsOnly) {
  // Parts that may be left out get a default: z of a position becomes 0 and alpha of a colour
  // becomes 1, as the checks below show.
  GameObject* o = LoadOne(R"({"name": "A", "position": {"x": 1, "y": 2},
    "scale": {"x": 1, "y": 2, "z": 3},
    "components": [{"type": "SpriteRenderer", "fields": {"color": {"r": 1, "g": 0.5, "b": 0}}}]})");
  // The message is only evaluated when the check fails, so errors.at(0) is not reached on an empty
  // list.
  ASSERT_TRUE(o) << result.errors.at(0);
  EXPECT_EQ(o->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(o->localScale(), (Vec3{1, 2, 3}));
  EXPECT_EQ(o->GetComponent<SpriteRenderer>()->color, (Color{1, 0.5f, 0, 1}));
  o = LoadOne(R"({"name": "A", "components": [{"type": "SpriteRenderer",
    "fields": {"color": {"r": 0, "g": 0, "b": 1, "a": 0.25}}}]})");
  ASSERT_TRUE(o) << result.errors.at(0);
  EXPECT_EQ(o->GetComponent<SpriteRenderer>()->color, (Color{0, 0, 1, 0.25f}));

  struct Case {
    const char* object;
    const char* path;
  };
  // Each row is almost right: a key too many, a key missing, another type's keys, a string for a
  // number, or a number out of range. 1e39 is a valid double but above the largest float, about
  // 3.4e38, and 18446744073709551615 is 2^64 - 1, far beyond an int.
  const Case refused[] = {
      // The form that once read past the key list, and one a colour took for its own.
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 1, "q": 1}}}]})",
       "/objects/0/components/0/fields/color: expected Color"},
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"color": {"x": 1, "y": 1, "z": 1}}}]})",
       "/objects/0/components/0/fields/color: expected Color"},
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"color": {"r": 1, "g": 0}}}]})",
       "/objects/0/components/0/fields/color: expected Color"},
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"color": {"r": "1", "g": 0, "b": 0}}}]})",
       "/objects/0/components/0/fields/color: expected Color"},
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"color": [1e300, 0, 0]}}]})",
       "/objects/0/components/0/fields/color: expected Color"},
      {R"({"position": {"x": 1, "z": 3}})", "/objects/0/position: expected Vec3"},
      {R"({"position": {"x": 1, "y": 2, "w": 0}})", "/objects/0/position: expected Vec3"},
      {R"({"position": {"r": 1, "g": 2, "b": 3}})", "/objects/0/position: expected Vec3"},
      {R"({"position": [1e39, 0, 0]})", "/objects/0/position: expected Vec3"},
      {R"({"components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 1, "y": 2, "z": 3}}}]})",
       "/objects/0/components/0/fields/sizeDelta: expected Vec2"},
      {R"({"components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 18446744073709551615}}]})",
       "/objects/0/components/0/fields/sortingOrder: expected int"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.object);
    // A single bad field refuses the whole scene, so no root comes back. Every row uses the same
    // file, which LoadOne writes anew.
    EXPECT_EQ(LoadOne(c.object), nullptr);
    std::string all;
    for (auto& e : result.errors) all += e + "\n";
    EXPECT_NE(all.find(std::string("scenes/s.json: ") + c.path), std::string::npos) << all;
  }
}

TEST_F(HostileFiles, WrongTypesWhereNamesAndNotesGoAreReportedNotThrown) {
  // Both prefabs are written before the rows run, because several scenes refer to them. One has a
  // number for its name, the other uses a reserved key in a child.
  Write("prefabs/NumberName.json", R"({"name": 5, "children": [{"name": "Kid"}]})");
  Write("prefabs/Noted.json", R"({"name": "N", "children": [{"name": "Kid", "$where": 3}]})");
  struct Case {
    const char* file;
    const char* text;
    const char* says;
  };
  // A problem is expected in the file and at the path where the reader can mend it: a reserved key
  // inside a prefab is reported against the prefab, and a bad name given by the scene against the
  // scene.
  const Case cases[] = {
      {"scenes/b.json", R"({"objects": [{"prefab": "prefabs/NumberName.json"}]})",
       "scenes/b.json: /objects/0/name: expected string, got int"},
      {"prefabs/NumberName.json", nullptr, "prefabs/NumberName.json: /name: expected string"},
      {"scenes/b.json", R"({"objects": [{"prefab": "prefabs/NumberName.json", "name": []}]})",
       "/objects/0/name: expected string, got list"},
      {"scenes/b.json", R"({"objects": [{"name": "A", "$where": 7}]})",
       "scenes/b.json: /objects/0/$where: \"$where\" is reserved"},
      {"scenes/b.json", R"({"objects": [{"name": "A", "children": 4, "$where": null}]})",
       "scenes/b.json: /objects/0/$where: \"$where\" is reserved"},
      {"scenes/b.json", R"({"objects": [{"prefab": "prefabs/Noted.json"}]})",
       "prefabs/Noted.json: /children/0/$where: \"$where\" is reserved"},
      // A key spelt with an escape is still the loader's key.
      {"scenes/b.json", R"({"objects": [{"name": "A", "\u0024deferred": {}}]})",
       "scenes/b.json: /objects/0/$deferred: \"$deferred\" is reserved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A row without text checks a file that is already there, here the prefab itself and not a
    // scene that uses it.
    if (c.text) Write(c.file, c.text);
    std::string all;
    EXPECT_NO_THROW(all = Problems(c.file));
    EXPECT_NE(all.find(c.says), std::string::npos) << all;
    // A doubled slash would mean that an empty step had got into the path, as can happen when a
    // path is joined to the document's root.
    EXPECT_EQ(all.find(": //"), std::string::npos) << "a path as the file names it: " << all;
  }
}

TEST_F(HostileFiles, DeepValuesAreRefusedAtTheirPathWithoutExhaustingTheStack) {
  // Gives brackets nested to the depth asked for: a depth of 3 makes "[[[]]]".
  auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // 300 levels are over the limit of 256, yet few enough that only the limit is under test here,
  // not the stack.
  Write("scenes/b.json",
        R"({"objects": [{"components": [{"type": "Button", "fields": {"onClick": )" + nested(300) +
            "}}]}]}");
  std::string all = Problems("scenes/b.json");
  // Only the start of the path is compared, so the test does not depend on the exact level at
  // which the loader gives up.
  EXPECT_NE(all.find("scenes/b.json: /objects/0/components/0/fields/onClick/0/0/0"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("nested more than 256 levels deep"), std::string::npos) << all;

  // A 280 KB file nested 140,000 levels deep, inside a prefab.
  Write("prefabs/Deep.json",
        R"({"name": "D", "components": [{"type": "Button", "fields": {"onClick": )" +
            nested(140000) + "}}]}");
  Write("scenes/b.json", R"({"objects": [{"prefab": "prefabs/Deep.json"}]})");
  // Here the problem must name the prefab and a path inside it, although the check began at the
  // scene.
  EXPECT_NE(Problems("scenes/b.json").find("prefabs/Deep.json: /components/0/fields/onClick"),
            std::string::npos);
}

TEST_F(HostileFiles, PrefabsMultiplyingPastTheObjectBoundStopWithTheFileNamed) {
  // Ten small prefabs, each holding eight copies of the next: 8^9 objects if expanded.
  for (int i = 0; i < 10; ++i) {
    std::string kids;
    // The last file, P9, gets no children, which ends the chain. Every other file refers eight
    // times to the next, and the comma goes before each entry but the first.
    for (int k = 0; k < 8 && i < 9; ++k)
      kids += std::string(k ? "," : "") + R"({"prefab": "prefabs/P)" + std::to_string(i + 1) +
              R"(.json", "name": "C)" + std::to_string(k) + "\"}";
    Write("prefabs/P" + std::to_string(i) + ".json",
          R"({"name": "P", "children": [)" + kids + "]}");
  }
  Write("scenes/b.json", R"({"objects": [{"prefab": "prefabs/P0.json"}]})");
  std::string all = Problems("scenes/b.json");
  EXPECT_NE(all.find("scenes/b.json: makes more than 20000 objects"), std::string::npos) << all;
  // Problems puts one problem on a line, so the line breaks count the problems. The bound shows
  // that the list is cut off and does not grow with the number of copies.
  EXPECT_LE(std::count(all.begin(), all.end(), '\n'), 202) << "a readable list, not millions";
}

// Found by fuzzing: a folder named as a prefab was read as an empty file, and the problem named
// the folder instead of the line that asked for it.
TEST_F(HostileFiles, PrefabPathsThatNameNoFileAreReportedWhereTheyAreAskedFor) {
  fs::create_directories(root / "prefabs" / "sub");
  // Folders with and without a closing slash, an empty folder, a folder that is not for prefabs,
  // and a file that does not exist must all give the same answer.
  for (const char* path :
       {"prefabs", "prefabs/", "prefabs/sub", "scenes", "prefabs/Missing.json"}) {
    SCOPED_TRACE(path);
    Write("scenes/b.json", std::string(R"({"objects": [{"prefab": ")") + path + "\"}]}");
    std::vector<std::string> problems = ValidateFile(root, "scenes/b.json");
    // Exactly one problem is allowed, so nothing may be reported against the folder itself. The
    // test stops here on any other count, as problems[0] might not exist.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              std::string("scenes/b.json: /objects/0/prefab: cannot read \"") + path + "\"");
  }
}

TEST_F(HostileFiles, LinksOutOfTheAssetsFolderAreNotFollowed) {
  fs::create_directories(base / "outside");
  std::ofstream(base / "outside" / "Secret.json") << R"({"name": "Secret"})";
  // The link lies inside the assets and its path looks ordinary, so the refusal has to come from
  // where it leads, not from how the path is written.
  fs::create_symlink(base / "outside" / "Secret.json", root / "prefabs" / "Secret.json");
  Write("scenes/b.json", R"({"objects": [{"prefab": "prefabs/Secret.json"}]})");
  EXPECT_NE(Problems("scenes/b.json")
                .find("/objects/0/prefab: \"prefabs/Secret.json\" leads outside the assets folder"),
            std::string::npos);

  // The folder walk: a linked folder outside is named; one inside is checked like any other.
  fs::create_directory_symlink(base / "outside", root / "prefabs" / "away");
  fs::create_directories(root / "shared");
  std::ofstream(root / "shared" / "Broken.json") << R"({"name": 3})";
  // A relative link is resolved from the folder that holds it, so this one leads from prefabs to
  // assets/shared and stays inside.
  fs::create_directory_symlink("../shared", root / "prefabs" / "linked");
  // This link leads back to prefabs itself. A walk that followed it without keeping track would
  // never finish.
  fs::create_directory_symlink(".", root / "prefabs" / "loop");
  // The scene refers to Secret.json too. With it gone, what the tree check says about that file
  // comes from the folder walk.
  fs::remove(root / "scenes" / "b.json");
  std::string all;
  for (auto& e : ValidateTree(root)) all += e + "\n";
  EXPECT_NE(all.find("prefabs/Secret.json: links outside the assets folder"), std::string::npos)
      << all;
  EXPECT_NE(all.find("prefabs/away: links outside the assets folder"), std::string::npos) << all;
  // The broken file is reported under the link's path, which shows that the walk went through the
  // link.
  EXPECT_NE(all.find("prefabs/linked/Broken.json: /name: expected string"), std::string::npos)
      << all;
}

// The catalogue is read like every other data file: through a link inside the folder, never out.
TEST_F(HostileFiles, ACatalogueLinkedFromOutsideLoadsNoScene) {
  fs::create_directories(base / "outside");
  std::ofstream(base / "outside" / "catalogue.json")
      << R"({"scenes": [{"name": "Away", "file": "scenes/a.json"}]})";
  // The scene itself exists inside the assets and is valid, so only the catalogue's link can keep
  // it from loading.
  Write("scenes/a.json", R"({"objects": []})");
  fs::remove(root / "scenes" / "catalogue.json");
  fs::create_symlink(base / "outside" / "catalogue.json", root / "scenes" / "catalogue.json");
  world.SetAssetRoot(root);
  EXPECT_FALSE(world.LoadScene("Away"));
  EXPECT_TRUE(svc.log.Contains("catalogue.json: leads outside the assets folder"));
  std::string all;
  for (auto& e : ValidateTree(root)) all += e + "\n";
  EXPECT_NE(all.find("scenes/catalogue.json: links outside the assets folder"), std::string::npos)
      << all;

  // The same file reached through a link that stays inside is read as usual.
  fs::rename(base / "outside" / "catalogue.json", root / "real-catalogue.json");
  fs::remove(root / "scenes" / "catalogue.json");
  fs::create_symlink("../real-catalogue.json", root / "scenes" / "catalogue.json");
  world.SetAssetRoot(root);
  EXPECT_TRUE(world.LoadScene("Away"));
}

}  // namespace
}  // namespace sb::test
