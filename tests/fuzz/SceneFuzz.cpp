// Fuzz target: the scene and prefab loader through the validator. An input is a scene file,
// optionally followed by prefab files, each after a line "----":
//   {"objects": [{"prefab": "prefabs/fuzz1.json"}]}
//   ----
//   {"name": "P", "children": [{"prefab": "prefabs/fuzz2.json"}]}
// They join a copy of the real assets folder (so the real prefabs can be named too), beside a
// link that leads out of it ("prefabs/outside.json"). Only the scene is validated: the prefabs
// load through it (and a scene part may itself be one object, as a prefab file is), and
// validating each again would multiply the cost of the slowest inputs, the multiplying ones.
// Every problem must name its file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/GameTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/headless/HeadlessGame.h"
#include "tools/Validate.h"

namespace {

namespace fs = std::filesystem;
constexpr size_t kMaxPrefabs = 7;

struct Setup {
  fs::path root;
  Setup() {
    sb::RegisterGameTypes();
    fs::path dir = sb::fuzz::ScratchDir("scene");
    root = dir / "assets";
    fs::copy(sb::HeadlessGame::DefaultAssetRoot(), root, fs::copy_options::recursive);
    sb::fuzz::WriteFile(dir / "Secret.json", R"({"name": "Secret"})");
    fs::create_symlink(dir / "Secret.json", root / "prefabs" / "outside.json");
  }
};

std::vector<std::string_view> SplitParts(std::string_view text) {
  std::vector<std::string_view> parts;
  constexpr std::string_view kSep = "\n----\n";
  while (parts.size() < kMaxPrefabs) {
    size_t at = text.find(kSep);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + kSep.size());
  }
  parts.push_back(text);
  return parts;
}

void CheckNamesItsFile(const std::vector<std::string>& problems) {
  for (auto& p : problems)
    if (p.rfind("scenes/", 0) != 0 && p.rfind("prefabs/", 0) != 0)
      sb::fuzz::Fail("a problem without its file: " + p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  auto parts = SplitParts(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> files = {"scenes/fuzz.json"};
  for (size_t i = 1; i < parts.size(); ++i)
    files.push_back("prefabs/fuzz" + std::to_string(i) + ".json");
  for (size_t i = 0; i < parts.size(); ++i) sb::fuzz::WriteFile(setup.root / files[i], parts[i]);
  CheckNamesItsFile(sb::ValidateFile(setup.root, files[0]));
  std::error_code ec;
  for (size_t i = 1; i < files.size(); ++i) fs::remove(setup.root / files[i], ec);
  return 0;
}
