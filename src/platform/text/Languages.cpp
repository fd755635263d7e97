/*
 * Everything here reads one constant table of languages, and the lookups return pointers or
 * references into it, which stay valid for the whole run and can be compared by address.
 * ChooseLanguage tries the stored number, then the locales in order, then falls back to English.
 */
#include "platform/text/Languages.h"

#include <array>
#include <cctype>

namespace sb {

namespace {
// English has to stay at index 0, because EnglishLanguage returns that row without searching.
constexpr std::array<LanguageInfo, 6> kLanguages{{
    {1, "en", "English", PluralRule::OneForOne},
    {2, "es", "Español", PluralRule::OneForOne},
    {3, "fr", "Français", PluralRule::OneForZeroAndOne},
    {4, "de", "Deutsch", PluralRule::OneForOne},
    {5, "pt", "Português", PluralRule::OneForOne},
    {6, "it", "Italiano", PluralRule::OneForOne},
}};
constexpr std::array<const char*, 2> kOneOther{"one", "other"};
}  // namespace

std::span<const char* const> PluralForms(const LanguageInfo&) {
  // Both rules have the same two forms; a language with more ("few", "many") adds its own here.
  return kOneOther;
}

const char* PluralForm(const LanguageInfo& lang, long long count) {
  switch (lang.plural) {
    case PluralRule::OneForZeroAndOne:
      return count == 0 || count == 1 ? "one" : "other";
    case PluralRule::OneForOne:
      break;
  }
  return count == 1 ? "one" : "other";
}

std::span<const LanguageInfo> Languages() {
  return kLanguages;
}
const LanguageInfo& EnglishLanguage() {
  return kLanguages[0];
}

const LanguageInfo* LanguageBySetting(int setting) {
  for (const LanguageInfo& l : kLanguages)
    if (l.setting == setting) return &l;
  return nullptr;
}

const LanguageInfo* LanguageByLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut at index 2 to "pt"; with no separator the npos length keeps the whole
  // string.
  size_t end = locale.find_first_of("-_.@");
  std::string_view lang = locale.substr(0, end);
  // This guards the reads of lang[0] and lang[1] below, so an empty locale or a three-letter code
  // simply matches nothing.
  if (lang.size() != 2) return nullptr;
  for (const LanguageInfo& l : kLanguages)
    if (std::tolower(static_cast<unsigned char>(lang[0])) == l.code[0] &&
        std::tolower(static_cast<unsigned char>(lang[1])) == l.code[1])
      return &l;
  return nullptr;
}

const LanguageInfo& ChooseLanguage(int stored, const std::vector<std::string>& preferred) {
  if (const LanguageInfo* l = LanguageBySetting(stored)) return *l;
  for (const std::string& p : preferred)
    if (const LanguageInfo* l = LanguageByLocale(p)) return *l;
  return EnglishLanguage();
}

}  // namespace sb
