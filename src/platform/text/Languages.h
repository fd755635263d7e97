#pragma once
// Module text: the languages the game speaks and writes, the catalogue of lines in one of them,
// and fitting a label's text into its box. Headers include only the standard library.
//
// The languages the game ships, and which one a run uses: the stored `Language` choice when it
// names one of them, otherwise the system's preferred languages, otherwise English.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// How a language chooses the form of a word after a count: English, Spanish, German, Portuguese
// and Italian say "one" for 1 alone; French says it for 0 and 1 ("0 fois", "1 fois").
enum class PluralRule { OneForOne, OneForZeroAndOne };

struct LanguageInfo {
  int setting;       // the value stored under `Language`
  const char* code;  // ISO 639-1, also the name of its lines file ("lang/fr.json")
  const char* name;  // in the language itself, for the parents' corner
  PluralRule plural;
};

// The forms a line with a count has in the catalogue ("one", "other"), and which one `count`
// takes in `lang`.
std::span<const char* const> PluralForms(const LanguageInfo& lang);
const char* PluralForm(const LanguageInfo& lang, long long count);

// English first: it is the language every missing line falls back to.
std::span<const LanguageInfo> Languages();
const LanguageInfo& EnglishLanguage();

// The stored choice, an integer like every stored setting.
inline constexpr const char* kLanguageKey = "Language";
// `Language` = 0 (or absent) follows the system; a value no language has is treated the same.
inline constexpr int kLanguageFollowsSystem = 0;
const LanguageInfo* LanguageBySetting(int setting);
// "fr", "fr-CA", "pt_BR.UTF-8", "DE": the language part, matched without letter case.
const LanguageInfo* LanguageByLocale(std::string_view locale);

// The language a run uses: the stored choice, then the first preferred locale the game speaks,
// then English.
const LanguageInfo& ChooseLanguage(int stored, const std::vector<std::string>& preferred);

}  // namespace sb
