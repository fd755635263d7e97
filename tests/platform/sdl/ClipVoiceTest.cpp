// The browser's voice for the languages other than English: clips rendered at build time by
// scripts/make-voice-clips.py, said by ClipVoice exactly as the page does, a line with its blank
// filled in from the clips of its own words and of the digits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/ClipVoice.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Words come out in lower case, with punctuation and the no-break space (the bytes C2 A0) dropped
// between them. Hyphens and apostrophes inside a word stay, so "Nettoie-le avec l'éponge." gives
// three words, and a text of signs alone gives none.
TEST(ClipVoiceWords, SpacesAndSignsAroundWordsSeparateThem) {
  const struct {
    const char* text;
    std::vector<std::string> want;
  } cases[] = {
      {"Ton code est un, deux, trois", {"ton", "code", "est", "un", "deux", "trois"}},
      {"Bravo\xC2\xA0! Tu as réussi !", {"bravo", "tu", "as", "réussi"}},
      {"¡Muy bien! ¿Listo?", {"muy", "bien", "listo"}},
      {"Nettoie-le avec l'éponge.", {"nettoie-le", "avec", "l'éponge"}},
      {"« Oui »", {"oui"}},
      {" , ! ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ClipVoice::Words(c.text), c.want);
  }
}

// Builds a small assets folder with one scene and two language tables, runs the real script on it
// and loads the French result. Tests here therefore depend on outside programs and are skipped
// where one is absent.
class ClipVoiceRendered : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v espeak-ng >/dev/null && command -v oggenc >/dev/null && "
                    "command -v python3 >/dev/null") != 0)
      GTEST_SKIP() << "espeak-ng, oggenc or python3 missing";
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("sb-clips-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets/scenes");
    fs::create_directories(root / "assets/prefabs");
    fs::create_directories(root / "assets/lang");
    // The scene uses the keys "code" and "open" only. The language tables below also hold
    // "unsaid", which must end up without a clip.
    Write("assets/scenes/a.json", R"({"objects": [{"name": "Card", "components": [
        {"type": "CodeLine", "fields": {"key": "code", "line": "Your code is {code}"}},
        {"type": "SpokenLine", "fields": {"key": "open", "line": "The door is open!"}}]}]})");
    // Each entry starts with its comma because the text is added after the last line of the French
    // table, as in: , "number.2": "deux".
    std::string digits;
    for (int d = 0; d < 10; ++d)
      digits += ", \"number." + std::to_string(d) + "\": \"" + kFrench[d] + "\"";
    Write(
        "assets/lang/en.json",
        R"({"language": "en", "lines": {"code": "Your code is {code}", "open": "The door is open!", "unsaid": "Not spoken"}})");
    Write(
        "assets/lang/fr.json",
        R"({"language": "fr", "lines": {"code": "Ton code est {code}", "open": "La porte est ouverte !", "unsaid": "Pas dit")" +
            digits + "}}");
    const std::string cmd = std::string("python3 ") + SNACKBOX_SOURCE_DIR +
                            "/scripts/make-voice-clips.py " + (root / "voice").string() +
                            " --assets " + (root / "assets").string() + " >/dev/null";
    // A fatal check, so no test body runs against a voice that was never rendered.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(voice.Load(root / "voice/fr"));
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  // The index is the digit: kFrench[7] is "sept".
  static constexpr const char* kFrench[] = {"zéro", "un",  "deux", "trois", "quatre",
                                            "cinq", "six", "sept", "huit",  "neuf"};
  fs::path root;
  ClipVoice voice;
};

// The code card's line is its words and then each digit's, with a short gap between clips; a
// word that has no clip says nothing rather than half a line.
TEST_F(ClipVoiceRendered, ALineWithItsBlankFilledIsSaidFromItsPieces) {
  const SpokenClip whole = voice.Say("La porte est ouverte !");
  ASSERT_GT(whole.rate, 0);
  EXPECT_GT(whole.samples.size(), size_t(whole.rate / 2)) << "half a second at least";

  // Said from four pieces: "Ton code est", "un", "deux" and "trois". The commas only separate
  // words and add no sound of their own.
  const SpokenClip code = voice.Say("Ton code est un, deux, trois");
  const SpokenClip start = voice.Say("Ton code est");
  size_t digits = 0;
  for (const char* d : {"un", "deux", "trois"}) {
    const SpokenClip one = voice.Say(d);
    ASSERT_FALSE(one.samples.empty()) << d;
    digits += one.samples.size();
  }
  ASSERT_FALSE(start.samples.empty());
  EXPECT_EQ(code.rate, start.rate);
  // Four pieces meet at three joins, each with 0.08 seconds of silence. At a rate of 16000 that is
  // 1280 samples a gap, 3840 in all. The cast rounds each gap down before multiplying, which
  // matters because the next check is exact.
  const size_t gaps = 3 * size_t(0.08 * code.rate);
  // Equality also shows that there is no gap before the first piece or after the last.
  EXPECT_EQ(code.samples.size(), start.samples.size() + digits + gaps);

  // The digits' clips are known by their words, such as "sept", so the sign itself matches
  // nothing. The start of the line has a clip, yet the whole answer is empty.
  EXPECT_TRUE(voice.Say("Ton code est 7").samples.empty()) << "no clip for \"7\"";
  EXPECT_TRUE(voice.Say("Pas dit").samples.empty()) << "a line no scene speaks has no clip";
  EXPECT_TRUE(voice.Say("").samples.empty());
}

TEST(ClipVoiceIndex, AMissingOrDamagedIndexLoadsNothing) {
  const fs::path dir = fs::temp_directory_path() / ("sb-clips-bad-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ClipVoice v;
  // The folder exists but holds no index yet.
  EXPECT_FALSE(v.Load(dir));
  // Valid JSON with unusable entries: one path climbs out of the folder and the other is a number
  // where a file name belongs.
  std::ofstream(dir / "index.json") << R"({"pieces": {"a": "../../outside.ogg", "b": 3}})";
  EXPECT_FALSE(v.Load(dir)) << "a clip outside its folder is not one";
  // After a refused load the voice must hold no piece from that index.
  EXPECT_TRUE(v.Say("a").samples.empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
