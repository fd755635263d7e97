/*
 * Reads the scene list from JSON and finds entries by name or index. An index is the entry's place
 * in the list, so reordering the file renumbers the scenes. A load either takes every entry or
 * leaves the list empty with a message in `error`.
 */
#include "platform/scene/SceneCatalogue.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/data/AssetPath.h"

namespace sb {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool SceneCatalogue::Load(const std::filesystem::path& file, std::string& error) {
  scenes_.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.filename().string() + ": cannot be read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The false turns exceptions off; malformed text yields a discarded value, tested next.
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") ||
      !doc["scenes"].is_array()) {
    error = file.filename().string() + ": expected {\"scenes\": [{\"name\", \"file\"}...]}";
    return false;
  }
  for (size_t i = 0; i < doc["scenes"].size(); ++i) {
    auto& e = doc["scenes"][i];
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
        !e["file"].is_string()) {
      error = file.filename().string() + ": /scenes/" + std::to_string(i) +
              ": needs \"name\" and \"file\"";
      // Drops the entries read before the broken one.
      scenes_.clear();
      return false;
    }
    scenes_.push_back({e["name"].get<std::string>(), e["file"].get<std::string>()});
  }
  return true;
}

bool SceneCatalogue::LoadFromAssets(const std::filesystem::path& assetRoot, std::string& error) {
  auto file = ResolveAsset(assetRoot, "scenes/catalogue.json");
  if (!file) {
    // Load, which would clear the list, is not reached on this path.
    scenes_.clear();
    error = "catalogue.json: leads outside the assets folder";
    return false;
  }
  return Load(*file, error);
}

std::optional<int> SceneCatalogue::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (EqualsNoCase(scenes_[i].name, name)) return static_cast<int>(i);
  return std::nullopt;
}

const SceneEntry* SceneCatalogue::At(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  // Points into the vector, so it is valid only until the list next changes.
  return &scenes_[static_cast<size_t>(index)];
}

}  // namespace sb
