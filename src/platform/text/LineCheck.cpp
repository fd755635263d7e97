/*
 * Compares the line files with each other and with the text in scene data, and gathers its
 * findings as messages in one list. ValidateLines reads English first, since it is the measure for
 * the rest, then takes each other language in both directions: what English has and it lacks, and
 * what it has and English lacks. After that SceneLines walks each scene file and looks its keys up
 * in the same English tables. An unreadable English file ends the run early, while another damaged
 * file is passed over and the run goes on.
 */
#include "platform/text/LineCheck.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/text/LineCatalogue.h"

namespace sb {

namespace {

// Gathers each "{...}" with its braces into a set, so order and repeats do not count: "{n} of
// {total}, {n}" gives "{n}" and "{total}". A "{" with no "}" after it ends the search.
std::set<std::string> Blanks(const std::string& line) {
  std::set<std::string> out;
  for (size_t at = line.find('{'); at != std::string::npos; at = line.find('{', at + 1)) {
    size_t end = line.find('}', at);
    if (end == std::string::npos) break;
    out.insert(line.substr(at, end - at + 1));
  }
  return out;
}

std::string Quote(const std::string& s) {
  return nlohmann::json(s).dump();
}

// Every form `lang`'s rule needs, no form it does not know, and the same blanks as English's.
void CheckForms(const std::string& name, const std::string& key, const LanguageInfo& lang,
                const std::map<std::string, std::string>& forms, const std::string& englishLine,
                std::vector<std::string>& out) {
  const auto needed = PluralForms(lang);
  // Each form is held against the one English line passed in: if that is "{n} times", a "one" form
  // written without "{n}" is reported too. An empty englishLine turns this comparison off, as when
  // English itself is checked.
  for (const char* f : needed) {
    auto it = forms.find(f);
    if (it == forms.end())
      out.push_back(name + ": /lines/" + key + ": no \"" + f + "\" form, which " + lang.name +
                    " needs");
    else if (!englishLine.empty() && Blanks(it->second) != Blanks(englishLine))
      out.push_back(name + ": /lines/" + key + "/" + f + ": its blanks differ from the English " +
                    Quote(englishLine));
  }
  for (const auto& form : forms) {
    const std::string& f = form.first;
    // f is a std::string, so == compares the characters and not the pointers.
    if (std::none_of(needed.begin(), needed.end(), [&f](const char* n) { return f == n; }))
      out.push_back(name + ": /lines/" + key + "/" + f + ": " + lang.name + " has no form \"" + f +
                    "\"");
  }
}

struct SceneLines {
  const LineTable& english;
  const PluralTable& englishPlurals;
  const std::string& file;
  std::vector<std::string>& out;

  // Text without a key is reported only when it holds words, so "+5" may stand without one; an
  // empty key counts as none.
  void Check(const nlohmann::json& fields, const char* textField, const std::string& at) {
    auto text = fields.find(textField);
    if (text == fields.end() || !text->is_string()) return;
    const std::string value = text->get<std::string>();
    auto key = fields.find("key");
    if (key == fields.end() || !key->is_string() || key->get<std::string>().empty()) {
      if (HasWords(value))
        out.push_back(file + ": " + at + "/" + textField + ": " + Quote(value) +
                      " has no \"key\" in the line catalogue");
      return;
    }
    KeyWithEnglish(key->get<std::string>(), value, at + "/key");
  }

  void KeyWithEnglish(const std::string& key, const std::string& value, const std::string& at) {
    auto it = english.find(key);
    if (it == english.end())
      out.push_back(file + ": " + at + ": no line " + Quote(key) + " in lang/en.json");
    else if (it->second != value)
      out.push_back(file + ": " + at + ": the English beside " + Quote(key) + " is " +
                    Quote(value) + ", lang/en.json says " + Quote(it->second));
  }

  // The path grows on the way down, so a message can point to "/objects/0/fields/text". An object
  // is checked when it has a "type" beside an object named "fields"; the walk then still goes into
  // its members, which finds such objects nested deeper.
  void Walk(const nlohmann::json& node, const std::string& at) {
    if (node.is_object()) {
      auto fields = node.find("fields");
      auto type = node.find("type");
      if (fields != node.end() && fields->is_object() && type != node.end()) {
        Check(*fields, "text", at + "/fields");
        Check(*fields, "line", at + "/fields");
        auto count = fields->find("countKey");
        if (count != fields->end() && count->is_string() &&
            !englishPlurals.count(count->get<std::string>()))
          out.push_back(file + ": " + at + "/fields/countKey: no line with a count " +
                        Quote(count->get<std::string>()) + " in lang/en.json");
        auto story = fields->find("StoryTxt");
        auto keys = fields->find("StoryKeys");
        if (story != fields->end() && story->is_array()) {
          // StoryKeys that are missing or no array count as 0 keys: a story of 3 lines then gives
          // "0 keys for 3 story lines", while an empty story passes.
          size_t n = keys != fields->end() && keys->is_array() ? keys->size() : 0;
          if (n != story->size())
            out.push_back(file + ": " + at + "/fields/StoryKeys: " + std::to_string(n) +
                          " keys for " + std::to_string(story->size()) + " story lines");
          // The shorter length keeps both indexes in range when the counts differ; the pairs that
          // exist are still compared.
          for (size_t i = 0; i < std::min(n, story->size()); ++i)
            if ((*keys)[i].is_string() && (*story)[i].is_string())
              KeyWithEnglish((*keys)[i].get<std::string>(), (*story)[i].get<std::string>(),
                             at + "/fields/StoryKeys/" + std::to_string(i));
        }
      }
      for (auto& [k, v] : node.items()) Walk(v, at + "/" + k);
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i) Walk(node[i], at + "/" + std::to_string(i));
    }
  }
};

}  // namespace

bool HasWords(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // isalpha is undefined for negative values other than EOF, which a plain char can hold for
    // UTF-8 bytes, hence the cast.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalpha(c)) return true;
    // Two-byte UTF-8 sequences from U+00C0 on are the accented Latin letters (and other
    // scripts' letters); emoji are four bytes and stay out.
    if (c >= 0xC3 && c <= 0xDF) return true;
  }
  return false;
}

std::vector<std::string> ValidateLines(const std::filesystem::path& assetRoot,
                                       const std::vector<std::string>& files) {
  std::vector<std::string> out;
  LineTable english;
  PluralTable englishPlurals;
  std::string err;
  if (!ReadLineFile(assetRoot / "lang" / "en.json", "en", english, englishPlurals, err)) {
    out.push_back(err);
    return out;
  }
  for (const auto& [key, forms] : englishPlurals)
    CheckForms("lang/en.json", key, EnglishLanguage(), forms, "", out);
  for (const LanguageInfo& lang : Languages()) {
    // Compared by address, so EnglishLanguage() has to refer to the entry in Languages() itself.
    if (&lang == &EnglishLanguage()) continue;
    const std::string name = std::string("lang/") + lang.code + ".json";
    // Fresh tables for each language, so that no line of the one before can hide a gap.
    LineTable lines;
    PluralTable plurals;
    if (!ReadLineFile(assetRoot / "lang" / (std::string(lang.code) + ".json"), lang.code, lines,
                      plurals, err)) {
      out.push_back(err);
      // Going on with empty tables would report each English key as missing as well.
      continue;
    }
    for (const auto& [key, forms] : englishPlurals) {
      auto it = plurals.find(key);
      // An English line lacking "other" passes an empty text, which leaves out the blanks but
      // still checks the forms.
      const auto other = forms.find("other");
      if (it != plurals.end())
        CheckForms(name, key, lang, it->second, other == forms.end() ? "" : other->second, out);
      else if (lines.count(key))
        out.push_back(name + ": /lines/" + key +
                      ": should have a form for each count, as in English");
      else
        out.push_back(name + ": missing line " + Quote(key) + " (a line with a count)");
    }
    for (const auto& [key, forms] : plurals)
      if (!englishPlurals.count(key))
        out.push_back(name + ": /lines/" + key + ": English has no such line");
    for (const auto& [key, line] : english) {
      auto it = lines.find(key);
      if (it == lines.end() && plurals.count(key))
        out.push_back(name + ": /lines/" + key + ": English has one form for every count here");
      else if (it == lines.end())
        out.push_back(name + ": missing line " + Quote(key) + " (English: " + Quote(line) + ")");
      else if (Blanks(it->second) != Blanks(line))
        out.push_back(name + ": /lines/" + key + ": its blanks differ from the English " +
                      Quote(line));
    }
    for (const auto& [key, line] : lines)
      if (!english.count(key))
        out.push_back(name + ": /lines/" + key + ": English has no such line");
  }
  for (const std::string& rel : files) {
    std::ifstream in(assetRoot / rel, std::ios::binary);
    // The false turns exceptions off: broken JSON, or a file that did not open, gives a discarded
    // value instead.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) continue;  // the scene check reports it
    SceneLines{english, englishPlurals, rel, out}.Walk(j, "");
  }
  return out;
}

}  // namespace sb
