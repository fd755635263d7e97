/*
 * Loads the JSON lines of the chosen language and of English, then answers lookups from memory.
 * Use has to run first: it fills the tables through ReadLineFile and remembers the root and
 * language, so repeating it with the same ones reads no file again. Get and Count look in the
 * chosen language, then in English, then take the caller's fallback, and Count passes its result
 * through FillIn to put the number in.
 */
#include "platform/text/LineCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace sb {

// The output tables are emptied first and again on a bad entry, so a failed read never leaves half
// a language behind; the error names the path of the offending entry.
bool ReadLineFile(const std::filesystem::path& file, std::string_view code, LineTable& out,
                  PluralTable& plurals, std::string& error) {
  out.clear();
  plurals.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.filename().string() + ": cannot be read";
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  const std::string name = "lang/" + file.filename().string();
  if (j.is_discarded() || !j.is_object()) {
    error = name + ": not a JSON object";
    return false;
  }
  if (!j.contains("language") || j["language"] != code) {
    error = name + ": /language: should be \"" + std::string(code) + "\"";
    return false;
  }
  if (!j.contains("lines") || !j["lines"].is_object()) {
    error = name + ": /lines: should be an object of lines";
    return false;
  }
  auto isText = [](const nlohmann::json& v) {
    return v.is_string() && !v.get<std::string>().empty();
  };
  for (auto& [key, value] : j["lines"].items()) {
    // An empty object has no form to show, so it skips this branch and is rejected by the text
    // check below.
    if (value.is_object() && !value.empty()) {
      auto& forms = plurals[key];
      for (auto& [form, line] : value.items()) {
        if (!isText(line)) {
          error = name + ": /lines/" + key + "/" + form + ": should be a text";
          out.clear();
          plurals.clear();
          return false;
        }
        forms.emplace(form, line.get<std::string>());
      }
      continue;
    }
    if (!isText(value)) {
      error = name + ": /lines/" + key + ": should be a text, or an object of plural forms";
      out.clear();
      plurals.clear();
      return false;
    }
    out.emplace(key, value.get<std::string>());
  }
  return true;
}

std::vector<std::string> LineCatalogue::Use(const std::filesystem::path& assetRoot,
                                            const LanguageInfo& lang) {
  std::vector<std::string> errors;
  // A new root makes both the English and the current tables stale, so both are marked for reading
  // again.
  if (root_ != assetRoot) {
    root_ = assetRoot;
    englishRead_ = false;
    language_ = nullptr;
  }
  // A data folder without lines at all (a test's) shows the English written beside each key.
  std::error_code ec;
  // The error_code overload turns a failed check into false instead of an exception.
  const bool haveLines = std::filesystem::is_directory(assetRoot / "lang", ec);
  auto read = [&](const LanguageInfo& l, LineTable& into, PluralTable& plurals) {
    into.clear();
    plurals.clear();
    if (!haveLines) return;
    std::string err;
    // The file name comes from our own table of languages, never from stored or outside text.
    if (!ReadLineFile(assetRoot / "lang" / (std::string(l.code) + ".json"), l.code, into, plurals,
                      err))
      errors.push_back(err);
  };
  if (!englishRead_) {
    read(EnglishLanguage(), english_, englishPlurals_);
    englishRead_ = true;
  }
  // Languages are compared by address, so lang should be an element of Languages() and must
  // outlive the catalogue's use of it. The pointer is set even after a failed read, so the error
  // is returned once and lookups then fall back to English.
  if (language_ != &lang) {
    if (&lang == &EnglishLanguage()) {
      lines_ = english_;
      plurals_ = englishPlurals_;
    } else {
      read(lang, lines_, plurals_);
    }
    language_ = &lang;
  }
  return errors;
}

std::string LineCatalogue::Get(std::string_view key, std::string_view fallback) const {
  if (auto it = lines_.find(key); it != lines_.end()) return it->second;
  if (auto it = english_.find(key); it != english_.end()) return it->second;
  return std::string(fallback);
}

std::string LineCatalogue::Count(std::string_view key, long long count,
                                 std::string_view fallback) const {
  auto form = [&](const PluralTable& table, const LanguageInfo& lang) -> const std::string* {
    auto it = table.find(key);
    if (it == table.end()) return nullptr;
    auto f = it->second.find(PluralForm(lang, count));
    return f == it->second.end() ? nullptr : &f->second;
  };
  // language_ is dereferenced here, so Use must have run before.
  const std::string* line = form(plurals_, *language_);
  // English stands in with its own rule: "1 times" would be worse than "1 time".
  if (!line) line = form(englishPlurals_, EnglishLanguage());
  return FillIn(line ? *line : std::string(fallback), {{"n", std::to_string(count)}});
}

std::string FillIn(std::string line,
                   const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    // The search resumes after the inserted value, so a value that contains its own mark cannot
    // loop forever. Later pairs do scan text inserted by earlier ones, so their order can matter.
    for (size_t at = line.find(mark); at != std::string::npos;
         at = line.find(mark, at + value.size()))
      line.replace(at, mark.size(), value);
  }
  return line;
}

}  // namespace sb
