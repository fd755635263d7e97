#pragma once
// The lines the game writes and speaks, in the language of the run. Scene data names a line by
// its key ("story.level01") with the English text beside it; each language has one file,
// "lang/<code>.json":
//   {"language": "fr", "lines": {"story.level01": "Préparons une bonne boîte à goûter !", ...}}
// A line with a count has a form for each of its language's plural forms, "{n}" standing for the
// count:
//   "corner.played_n_times": {"one": "{n} fois", "other": "{n} fois"}
// A line its language lacks is the English one; a key English lacks too gives the text the
// caller wrote beside it, so a key is never what the player sees.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Languages.h"

namespace sb {

using LineTable = std::map<std::string, std::string, std::less<>>;
// Lines with a count: form name ("one", "other") to line.
using PluralTable = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

// Reads one language's file. False with a message (file and JSON path) when it is damaged.
bool ReadLineFile(const std::filesystem::path& file, std::string_view code, LineTable& out,
                  PluralTable& plurals, std::string& error);

class LineCatalogue {
 public:
  // Switches to `lang`, reading its file (and English's, once) below `assetRoot`. A file that
  // cannot be read leaves that language's lines empty (English shows) and returns its error.
  std::vector<std::string> Use(const std::filesystem::path& assetRoot, const LanguageInfo& lang);
  const LanguageInfo& language() const { return *language_; }

  // The line under `key`; `fallback` when no language has it.
  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  // The line under `key` in the form its language gives `count`, the count written in for
  // "{n}"; `fallback` (with the count too) when no language has it.
  std::string Count(std::string_view key, long long count, std::string_view fallback = {}) const;
  // Whether the run's own language has the line (not English standing in for it).
  bool Has(std::string_view key) const { return lines_.count(key) > 0; }

 private:
  const LanguageInfo* language_ = &EnglishLanguage();
  std::filesystem::path root_;
  LineTable english_;
  LineTable lines_;
  PluralTable englishPlurals_;
  PluralTable plurals_;
  bool englishRead_ = false;
};

// "{code}" and the like in a line become the values given; an unknown name stays as written.
std::string FillIn(std::string line,
                   const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace sb
