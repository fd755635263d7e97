#pragma once
// Keeps the synthesised clips in a folder (the user's cache folder in the game), so that the
// synthesiser runs once per version of it instead of at every start. A file is used only when it
// is whole and was made by this version of the synthesiser; anything else is made again and
// replaced. Every failure to read or write just means the clip is made.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sb {

class ClipCache {
 public:
  // An empty folder keeps nothing. Folders of other synthesiser versions are removed.
  explicit ClipCache(std::filesystem::path folder);
  // "$XDG_CACHE_HOME/snackbox/sounds", else "~/.cache/snackbox/sounds"; empty without either.
  static std::filesystem::path DefaultFolder();

  std::optional<std::vector<uint8_t>> Load(std::string_view name) const;
  // Written to a fresh file and moved into place, so that a reader never sees half of one.
  void Store(std::string_view name, const std::vector<uint8_t>& wav) const;
  // The file a clip is kept in; empty when nothing is kept (no folder, or a name unfit for one).
  std::filesystem::path FileOf(std::string_view name) const;

 private:
  std::filesystem::path folder_;  // this version's own folder
};

}  // namespace sb
