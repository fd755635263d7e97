#pragma once
// Paths that data files name: always relative to the assets folder and never leading out of it,
// whether by "..", an absolute path or a symbolic link.
#include <filesystem>
#include <optional>
#include <string>

namespace sb {

// A plain relative path ("prefabs/Slot.json"): no leading "/", no "." or ".." parts, no "\".
bool SafeRelative(const std::string& rel);

// Whether `path` lies inside `root`; both are made canonical first (links resolved).
bool InsideFolder(const std::filesystem::path& root, const std::filesystem::path& path);

// The canonical location of an asset file, or nullopt when the name is not a plain relative
// path or resolves (through links) to somewhere outside the assets folder.
std::optional<std::filesystem::path> ResolveAsset(const std::filesystem::path& root,
                                                  const std::string& rel);

}  // namespace sb
