// Every line of every language, in the label that shows it: the label font has each of its
// characters, and the line fits its box at no less than the smallest size labels shrink to.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>

#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "levels/machine/Keypad.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/sdl/ArtCache.h"
#include "platform/text/LabelFit.h"
#include "platform/text/LineCheck.h"
#include "platform/ui/ParentalGate.h"
#include "platform/ui/UI.h"
#include "shell/LevelChip.h"

namespace sb {
namespace {

uint32_t NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
  for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
  i += n;
  return cp;
}

class LineFit : public ::testing::Test {
 protected:
  void SetUp() override {
    FontFiles files = FontFiles::Find();
    if (TTF_Init() != 0 || files.ui.empty() || !(font = TTF_OpenFont(files.ui.c_str(), 48)))
      GTEST_SKIP() << "no label font";
    RegisterGameTypes();
  }
  void TearDown() override {
    if (font) TTF_CloseFont(font);
  }

  // One label showing `line`: its characters and its fit.
  void Check(const std::string& where, const Text& label, const std::string& line) {
    if (!HasWords(line)) return;
    ++checked;
    for (size_t i = 0; i < line.size();) {
      uint32_t cp = NextCodePoint(line, i);
      // Emoji come from the emoji font; every letter and sign must be the label font's own.
      if (cp < 0x2000 && cp != '\n' && !TTF_GlyphIsProvided32(font, cp))
        ADD_FAILURE() << where << ": the label font has no U+" << std::hex << cp << " in \"" << line
                      << "\"";
    }
    const RectTransform* rt = label.GetComponent<RectTransform>();
    if (!rt) return;
    FontMetrics m = MetricsOf(font);
    int size = FitFontSize(line, label.fontSize, rt->sizeDelta.x, rt->sizeDelta.y, m);
    EXPECT_TRUE(LabelFits(line, size, rt->sizeDelta.x, rt->sizeDelta.y, m))
        << where << ": \"" << line << "\" overflows its " << rt->sizeDelta.x << " x "
        << rt->sizeDelta.y << " label even at " << size << " px";
  }

  TTF_Font* font = nullptr;
  int checked = 0;
};

TEST_F(LineFit, EveryLineOfEveryLanguageFitsItsLabel) {
  for (const LanguageInfo& lang : Languages()) {
    HeadlessGame game;
    game.svc.settings.SetInt(kLanguageKey, lang.setting);
    ParentalGate gate(game.svc.app);
    for (const SceneEntry& scene : game.w().catalogue().scenes()) {
      ASSERT_TRUE(game.Load(scene.name)) << scene.name;
      const std::string at = std::string(lang.code) + " " + scene.name + " ";
      if (scene.name == game.w().catalogue().scenes().front().name) {
        // The grown-ups' gate is built in code, over whichever scene asks for it.
        gate.Attach(&game.w());
        gate.OpenURL("https://example.org/");
        ASSERT_TRUE(gate.isOpen());
        for (int first : {3, 9})
          for (int second : {2, 9}) {
            gate.panel()->first = first;
            gate.panel()->second = second;
            gate.panel()->Digit(1);  // the question is written again
            gate.panel()->Erase();
            for (Text* t :
                 game.w().FindIncludingHidden("ParentalGate")->GetComponentsInChildren<Text>(true))
              Check(at + "gate", *t, t->text);
          }
      }
      game.w().ForEachObject([&](GameObject& o) {
        if (auto* t = o.GetComponent<Text>()) Check(at + o.Path(), *t, t->text);
        if (auto* gm = o.GetComponent<gameManager>(); gm && gm->textComp.Get())
          for (size_t i = 0; i < gm->StoryTxt.size(); ++i)
            Check(at + "story " + std::to_string(i + 1), *gm->textComp.Get(),
                  gm->StoryLine(static_cast<int>(i)));
        if (auto* chip = o.GetComponent<LevelChip>(); chip && chip->TimesPlayed.Get())
          for (long long n : {0, 1, 2, 12, 99})
            Check(at + o.Path() + " " + std::to_string(n), *chip->TimesPlayed.Get(),
                  game.w().CountLine(chip->countKey, n));
        if (auto* k = o.GetComponent<Keypad>(); k && k->inputText.Get())
          for (const char* key : {"keypad.granted", "keypad.denied"})
            Check(at + o.Path() + " " + key, *k->inputText.Get(), game.w().Line(key));
      });
    }
  }
  EXPECT_GT(checked, 6 * 30) << "the lines were not reached";
}

}  // namespace
}  // namespace sb
