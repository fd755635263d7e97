#pragma once
// The main sequence as the gameplay scene lists it: level object names in play order, read from
// the scene file so that tests follow the list when levels are added or moved.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGame.h"

namespace sb::test {

inline std::vector<std::string> LevelOrder() {
  static const std::vector<std::string> order = [] {
    std::vector<std::string> names;
    std::ifstream in(HeadlessGame::DefaultAssetRoot() / "scenes/04Gameplay.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return names;
    for (const auto& obj : doc.value("objects", nlohmann::json::array()))
      for (const auto& c : obj.value("components", nlohmann::json::array())) {
        if (c.value("type", "") != "gameManager") continue;
        for (const auto& rec : c["fields"].value("AllLevelsData", nlohmann::json::array())) {
          const std::string ref = rec["Levels"].value("ref", "");
          names.push_back(ref.substr(ref.rfind('/') + 1));
        }
      }
    return names;
  }();
  return order;
}

inline int LevelCount() {
  return static_cast<int>(LevelOrder().size());
}

// Index of a level object in the sequence, -1 when it is not in it.
inline int LevelIndexOf(const std::string& name) {
  const auto order = LevelOrder();
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sb::test
