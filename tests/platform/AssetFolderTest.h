#pragma once
// The start of every test that writes small scenes of its own: the engine's and the showcase's
// types registered for the suite (a registry of its own, so nothing leaks into the next suite),
// an asset folder of the test's own under the temporary folder, and the game that reads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/headless/HeadlessGame.h"

namespace sb::test {

class AssetFolderTest : public ::testing::Test {
 protected:
  static inline std::unique_ptr<ScopedRegistry> registry;
  static void SetUpTestSuite() {
    registry = std::make_unique<ScopedRegistry>();
    RegisterEngineTypes();
    RegisterExampleTypes();
  }
  static void TearDownTestSuite() { registry.reset(); }

  // A fresh folder named after the test (a run killed half-way leaves nothing in the way), with
  // its scene catalogue.
  void MakeFolder(const std::string& catalogue) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("sb-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" +
            test->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    Write("scenes/catalogue.json", catalogue);
  }
  void Write(const std::string& rel, const std::string& text) const {
    std::ofstream(root / rel) << text;
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(root);
  }

  std::filesystem::path root;
  std::unique_ptr<HeadlessGame> game;
};

// One scene, "S", written from the objects a test gives.
class OneSceneTest : public AssetFolderTest {
 protected:
  void SetUp() override { MakeFolder(R"({"scenes": [{"name": "S", "file": "scenes/S.json"}]})"); }
  HeadlessGame& Load(const std::string& objects) {
    Write("scenes/S.json", R"({"objects": [)" + objects + "]}");
    game = std::make_unique<HeadlessGame>(root);
    EXPECT_TRUE(game->Load("S"));
    game->Frames(1);
    return *game;
  }
};

}  // namespace sb::test
