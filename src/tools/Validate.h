#pragma once
// The scene validator's checks: every scene and prefab file of an assets folder loaded into a
// world of its own, every problem reported with its file and JSON path.
#include <filesystem>
#include <string>
#include <vector>

namespace sb {

// Checks one file (scene or prefab) or every JSON file below a folder; returns the problems.
std::vector<std::string> ValidateFile(const std::filesystem::path& assetRoot,
                                      const std::string& relativeFile);
std::vector<std::string> ValidateTree(const std::filesystem::path& assetRoot);

}  // namespace sb
