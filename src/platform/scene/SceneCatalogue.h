#pragma once
// The scenes of the game in build order, read from "scenes/catalogue.json":
//   {"scenes": [{"name": "01Splash", "file": "scenes/01Splash.json"}, ...]}
// Names compare without letter case ("04Gameplay" and "04GamePlay" are the same scene).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct SceneEntry {
  std::string name;
  std::string file;  // relative to the asset root
};

class SceneCatalogue {
 public:
  // Replaces the list; returns false with a message on a broken file (the list is then empty).
  bool Load(const std::filesystem::path& file, std::string& error);
  // Load of the assets folder's "scenes/catalogue.json", refused when it leads out of the folder.
  bool LoadFromAssets(const std::filesystem::path& assetRoot, std::string& error);
  void Add(SceneEntry e) { scenes_.push_back(std::move(e)); }
  void Clear() { scenes_.clear(); }
  std::optional<int> IndexOf(std::string_view name) const;
  const SceneEntry* At(int index) const;
  int count() const { return static_cast<int>(scenes_.size()); }
  const std::vector<SceneEntry>& scenes() const { return scenes_; }

 private:
  std::vector<SceneEntry> scenes_;
};

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace sb
