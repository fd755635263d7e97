#include "platform/text/Languages.h"

#include <array>
#include <cctype>

namespace sb {

namespace {
constexpr std::array<LanguageInfo, 6> kLanguages{{
    {1, "en", "English"},
    {2, "es", "Español"},
    {3, "fr", "Français"},
    {4, "de", "Deutsch"},
    {5, "pt", "Português"},
    {6, "it", "Italiano"},
}};
}  // namespace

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
  size_t end = locale.find_first_of("-_.@");
  std::string_view lang = locale.substr(0, end);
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
