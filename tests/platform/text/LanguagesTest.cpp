#include <gtest/gtest.h>

#include "platform/text/Languages.h"

namespace sb {
namespace {

// The stored choice wins when it names a language; anything else (absent, damaged, a language
// the game lacks) follows the system, and English is the last resort.
TEST(ChooseLanguage, StoredChoiceThenSystemThenEnglish) {
  const struct {
    const char* label;
    int stored;
    std::vector<std::string> system;
    const char* want;
  } cases[] = {
      {"stored French", 3, {"de-DE"}, "fr"},
      {"stored English over a German system", 1, {"de"}, "en"},
      {"follows the system", 0, {"de-AT"}, "de"},
      {"region and encoding", 0, {"pt_BR.UTF-8"}, "pt"},
      {"letter case", 0, {"IT"}, "it"},
      {"damaged value", 99, {"es-419"}, "es"},
      {"negative value", -4, {"fr-CA"}, "fr"},
      {"first spoken language of the list", 0, {"nl", "ja", "it"}, "it"},
      {"three-letter code is not a match", 0, {"fra"}, "en"},
      {"the C locale", 0, {"C"}, "en"},
      {"no system language", 0, {}, "en"},
      {"damaged and nothing known", 7, {"nl"}, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_STREQ(ChooseLanguage(c.stored, c.system).code, c.want);
  }
}

TEST(Languages, SixWithDistinctSettingsEnglishFirst) {
  ASSERT_EQ(Languages().size(), 6u);
  EXPECT_STREQ(Languages()[0].code, "en");
  for (const LanguageInfo& l : Languages()) {
    EXPECT_EQ(LanguageBySetting(l.setting), &l);
    EXPECT_NE(l.setting, kLanguageFollowsSystem);
  }
}

}  // namespace
}  // namespace sb
