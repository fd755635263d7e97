/*
 * Checks an asset name twice: first as text, then, once links are resolved, by where it really
 * points. A file that does not exist can still resolve, since weakly_canonical accepts a missing
 * tail.
 */
#include "platform/data/AssetPath.h"

#include <algorithm>
#include <system_error>

namespace sb {

namespace fs = std::filesystem;

bool SafeRelative(const std::string& rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
  fs::path p(rel);
  for (auto& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

bool InsideFolder(const fs::path& root, const fs::path& path) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path p = fs::weakly_canonical(path, ec);
  if (ec) return false;
  // weakly_canonical keeps a trailing separator as an empty last part; it names no folder.
  auto rEnd = r.end();
  if (rEnd != r.begin() && std::prev(rEnd)->empty()) --rEnd;
  // Compares whole path parts, not characters, so "/data/assets2" is not inside "/data/assets",
  // while the root counts as inside itself.
  auto [ri, pi] = std::mismatch(r.begin(), rEnd, p.begin(), p.end());
  return ri == rEnd;
}

std::optional<fs::path> ResolveAsset(const fs::path& root, const std::string& rel) {
  if (!SafeRelative(rel)) return std::nullopt;
  std::error_code ec;
  fs::path p = fs::weakly_canonical(root / rel, ec);
  if (ec || !InsideFolder(root, p)) return std::nullopt;
  return p;
}

}  // namespace sb
