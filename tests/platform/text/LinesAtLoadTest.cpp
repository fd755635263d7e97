// Labels and story lines in the run's language, chosen at each scene load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/Registry.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/text/LineCatalogue.h"
#include "platform/text/LineCheck.h"
#include "platform/ui/UI.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class LinesAtLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    root = fs::temp_directory_path() /
           ("sb-lines-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "lang");
    Write("scenes/catalogue.json", R"({"scenes": [{"name": "A", "file": "scenes/a.json"}]})");
    Write("scenes/a.json", R"({"objects": [
      {"name": "Title", "components": [{"type": "Text", "fields": {"key": "t", "text": "Hello"}}]},
      {"name": "Hidden", "active": false, "components": [
        {"type": "Text", "fields": {"key": "only.en", "text": "Only English"}}]},
      {"name": "Lost", "components": [
        {"type": "Text", "fields": {"key": "nowhere", "text": "Written beside"}}]}]})");
    Write("lang/en.json",
          R"({"language": "en", "lines": {"t": "Hello", "only.en": "Only English"}})");
    Write("lang/fr.json", R"({"language": "fr", "lines": {"t": "Bonjour"}})");
    world.SetAssetRoot(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  std::string Label(const char* name) {
    GameObject* o = world.FindIncludingHidden(name);
    return o ? o->GetComponent<Text>()->text : "(no " + std::string(name) + ")";
  }
  fs::path root;
  HeadlessServices svc;
  World world{svc.services()};
};

// A line French lacks shows in English, a key nobody has shows the text written beside it:
// never the key itself.
TEST_F(LinesAtLoad, LabelsTakeTheirLanguageAndFallBackToEnglish) {
  svc.settings.SetInt(kLanguageKey, 3);
  ASSERT_TRUE(world.LoadSceneNow("A"));
  EXPECT_EQ(Label("Title"), "Bonjour");
  EXPECT_EQ(Label("Hidden"), "Only English");
  EXPECT_EQ(Label("Lost"), "Written beside");
}

// The parents' choice takes effect at the next scene; the system's language stands in when
// the stored value names no language.
TEST_F(LinesAtLoad, TheLanguageIsChosenAgainAtEverySceneLoad) {
  svc.app.languages = {"fr-FR"};
  svc.settings.SetInt(kLanguageKey, 1);
  ASSERT_TRUE(world.LoadSceneNow("A"));
  EXPECT_EQ(Label("Title"), "Hello");
  svc.settings.SetInt(kLanguageKey, 42);  // damaged
  EXPECT_EQ(Label("Title"), "Hello") << "not before the next scene";
  ASSERT_TRUE(world.LoadSceneNow("A"));
  EXPECT_EQ(Label("Title"), "Bonjour");
  EXPECT_STREQ(world.lines().language().code, "fr");
}

TEST_F(LinesAtLoad, ADamagedLanguageFileShowsEnglishAndIsLogged) {
  Write("lang/fr.json", R"({"language": "fr", "lines": {"t": 7}})");
  svc.settings.SetInt(kLanguageKey, 3);
  ASSERT_TRUE(world.LoadSceneNow("A"));
  EXPECT_EQ(Label("Title"), "Hello");
  EXPECT_TRUE(svc.log.Contains("lang/fr.json: /lines/t"));
}

// The validator's view: every language has every line with the same blanks, every key in a
// scene exists with the same English beside it, and words without a key are reported.
TEST_F(LinesAtLoad, TheValidatorListsMissingAndMismatchedLines) {
  Write("lang/en.json",
        R"({"language": "en", "lines": {"t": "Hello", "code": "Your code is {code}"}})");
  Write("lang/fr.json", R"({"language": "fr", "lines": {"code": "Ton code est {kode}"}})");
  for (const char* c : {"es", "de", "pt", "it"})
    Write(std::string("lang/") + c + ".json",
          std::string(R"({"language": ")") + c +
              R"(", "lines": {"t": "x", "code": "{code}", "extra": "y"}})");
  Write("scenes/b.json", R"({"objects": [{"name": "B", "components": [
      {"type": "Text", "fields": {"key": "t", "text": "Hullo"}},
      {"type": "Text", "fields": {"text": "No key here"}},
      {"type": "Text", "fields": {"text": "12 ⭐"}}]}]})");
  std::string all;
  for (auto& p : ValidateLines(root, {"scenes/b.json"})) all += p + "\n";
  EXPECT_NE(all.find("lang/fr.json: missing line \"t\""), std::string::npos) << all;
  EXPECT_NE(all.find("lang/fr.json: /lines/code: its blanks differ"), std::string::npos) << all;
  EXPECT_NE(all.find("lang/de.json: /lines/extra: English has no such line"), std::string::npos)
      << all;
  EXPECT_NE(all.find("the English beside \"t\" is \"Hullo\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"No key here\" has no \"key\""), std::string::npos) << all;
  EXPECT_EQ(all.find("12 ⭐"), std::string::npos) << "digits and emoji need no line";
}

// A count takes the form its language's rule gives it: French says "one" for 0 as well as 1,
// the others for 1 alone. A language without the line, or without that form, shows English's
// form for the count; no catalogue at all shows the caller's text with the count.
TEST_F(LinesAtLoad, ACountTakesItsLanguagesForm) {
  Write("lang/en.json", R"({"language": "en", "lines": {"t": "Hello",
      "n": {"one": "{n} time", "other": "{n} times"}}})");
  Write("lang/fr.json",
        R"({"language": "fr", "lines": {"n": {"one": "{n} fois", "other": "{n} foix"}}})");
  Write("lang/de.json", R"({"language": "de", "lines": {"n": {"other": "{n} Mal"}}})");
  const struct {
    int language;
    long long count;
    const char* want;
  } cases[] = {{1, 0, "0 times"}, {1, 1, "1 time"}, {1, 2, "2 times"}, {1, -1, "-1 times"},
               {3, 0, "0 fois"},  {3, 1, "1 fois"}, {3, 2, "2 foix"},  {3, 100, "100 foix"},
               {4, 3, "3 Mal"},   {4, 1, "1 time"}, {2, 1, "1 time"},  {2, 5, "5 times"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.count));
    svc.settings.SetInt(kLanguageKey, c.language);
    ASSERT_TRUE(world.LoadSceneNow("A"));
    EXPECT_EQ(world.CountLine("n", c.count, "{n}?"), c.want);
  }
  EXPECT_EQ(world.CountLine("nowhere", 4, "{n} written beside"), "4 written beside");
}

// Every language has every form its rule needs, with English's blanks, and a line that has
// forms in English has them everywhere.
TEST_F(LinesAtLoad, TheValidatorListsMissingPluralForms) {
  Write("lang/en.json", R"({"language": "en", "lines": {"t": "Hello",
      "n": {"one": "{n} time", "other": "{n} times"}, "m": {"other": "{n} stars"}}})");
  Write("lang/fr.json", R"({"language": "fr", "lines": {"t": "Bonjour",
      "n": {"one": "{n} fois", "other": "fois", "few": "{n} x"}, "m": "étoiles"}})");
  Write("lang/de.json", R"({"language": "de", "lines": {"t": {"one": "Hallo", "other": "Hallo"},
      "n": {"other": "{n} Mal"}, "m": {"one": "{n} Stern", "other": "{n} Sterne"}}})");
  for (const char* c : {"es", "pt", "it"})
    Write(std::string("lang/") + c + ".json",
          std::string(R"({"language": ")") + c + R"(", "lines": {"t": "x",
          "n": {"one": "{n} a", "other": "{n} b"}, "m": {"one": "{n} c", "other": "{n} d"}}})");
  Write("scenes/b.json", R"({"objects": [{"name": "B", "components": [
      {"type": "LevelChip", "fields": {"countKey": "n"}},
      {"type": "LevelChip", "fields": {"countKey": "t"}}]}]})");
  std::string all;
  for (auto& p : ValidateLines(root, {"scenes/b.json"})) all += p + "\n";
  for (const char* want :
       {"lang/en.json: /lines/m: no \"one\" form, which English needs",
        "lang/fr.json: /lines/n/other: its blanks differ from the English \"{n} times\"",
        "lang/fr.json: /lines/n/few: Français has no form \"few\"",
        "lang/fr.json: /lines/m: should have a form for each count",
        "lang/de.json: /lines/n: no \"one\" form, which Deutsch needs",
        "lang/de.json: /lines/t: English has one form for every count here",
        "scenes/b.json: /objects/0/components/1/fields/countKey: no line with a count \"t\""})
    EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
  EXPECT_EQ(all.find("lang/es.json"), std::string::npos) << all;
  EXPECT_EQ(all.find("countKey: no line with a count \"n\""), std::string::npos) << all;
}

TEST(FillIn, EveryBlankOfThatNameAndNoOther) {
  EXPECT_EQ(FillIn("{a} plus {a} is {b}, not {c}", {{"a", "two"}, {"b", "four"}}),
            "two plus two is four, not {c}");
  EXPECT_EQ(FillIn("{a}", {{"a", "{a}{a}"}}), "{a}{a}") << "a value is never filled again";
}

}  // namespace
}  // namespace sb
