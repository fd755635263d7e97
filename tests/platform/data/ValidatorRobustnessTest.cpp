// The validator and loader take any input without crashing: every value of a real scene swapped
// for values of every other kind, one at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/GameTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/headless/HeadlessGame.h"
#include "tools/Validate.h"

namespace sb::test {
namespace {

namespace fs = std::filesystem;

// Calls fn with a pointer to every value below v (objects' and lists' members included).
void ForEachValue(json& v, const std::function<void(json&)>& fn) {
  fn(v);
  if (v.is_object())
    for (auto& [k, x] : v.items()) ForEachValue(x, fn);
  else if (v.is_array())
    for (auto& x : v) ForEachValue(x, fn);
}

TEST(ValidatorRobustness, EveryValueSwappedForEveryKindIsReportedNotCrashed) {
  RegisterGameTypes();
  fs::path src = HeadlessGame::DefaultAssetRoot() / "scenes" / "91EngineExample.json";
  std::ifstream in(src);
  json original = json::parse(in);
  auto root = fs::temp_directory_path() / "sb-validator-robustness";
  fs::create_directories(root / "scenes");
  const json kinds[] = {nullptr,
                        true,
                        -7,
                        1e30,
                        "🍩",
                        json::array(),
                        json::array({1, "x"}),
                        json::object(),
                        json{{"ref", "Nowhere"}},
                        json{{"prefab", "../x.json"}}};
  int total = 0, reported = 0;
  size_t count = 0;
  ForEachValue(original, [&](json&) { ++count; });
  for (size_t i = 0; i < count; ++i) {
    for (const json& k : kinds) {
      json doc = original;
      size_t n = 0;
      ForEachValue(doc, [&](json& v) {
        if (n++ == i) v = k;
      });
      std::ofstream(root / "scenes" / "M.json") << doc.dump();
      auto errors = ValidateFile(root, "scenes/M.json");
      ++total;
      if (!errors.empty()) ++reported;
      for (auto& e : errors) EXPECT_EQ(e.rfind("scenes/M.json", 0), 0u) << e;
    }
  }
  fs::remove_all(root);
  EXPECT_GT(total, 300);
  EXPECT_GT(reported, total / 2) << "most swaps are errors the validator names";
}

}  // namespace
}  // namespace sb::test
