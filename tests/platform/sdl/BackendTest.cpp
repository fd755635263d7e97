// The desktop services that need no display: sounds, shapes, addresses, reachability, the ad
// placeholder, input mapping and the command line.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Options.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/World.h"
#include "platform/sdl/AdPlaceholder.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/ShapeRaster.h"
#include "platform/sdl/Synth.h"

namespace sb {
namespace {

// Walking kSoundBank itself means a clip added to the bank is held to these limits with no change
// here.
TEST(Synth, EveryBankClipSoundsAndMusicLoopsAreLong) {
  for (const ClipInfo& c : kSoundBank) {
    SCOPED_TRACE(std::string(c.name));
    auto s = SynthesiseClip(c.name);
    // This has to stop the test, not just note a failure: s.back() further down is undefined on an
    // empty vector.
    ASSERT_FALSE(s.empty());
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 3000) << "audible";
    // Full scale fails in either direction: a sample of 32767 gives a peak of 32767, and one of
    // -32768 gives 32768.
    EXPECT_LT(peak, 32767) << "never clips";
    // One vector entry counts as one tick of kSynthRate, so the length in seconds holds for a
    // single channel of samples.
    float seconds = float(s.size()) / kSynthRate;
    if (c.kind == ClipKind::Music)
      EXPECT_GT(seconds, 8.0f);
    else
      EXPECT_LT(seconds, 2.0f);
    // Clips end in silence, so loops and cut-offs do not click.
    EXPECT_LT(std::abs(int(s.back())), 800);
  }
  EXPECT_TRUE(SynthesiseClip("no-such-clip").empty());
}

// Three 16-bit samples take 6 bytes after the 44-byte header, so the file is 50 bytes long.
TEST(Synth, WavHeaderDescribesTheSamples) {
  std::vector<int16_t> s = {0, 1000, -1000};
  auto wav = WavFromSamples(s);
  ASSERT_EQ(wav.size(), 44u + 6u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  // The data length is stored low byte first from byte 40. Its two low bytes are enough for a
  // length of 6.
  EXPECT_EQ(wav[40] | (wav[41] << 8), 6);
  // Bytes 44 and 45 hold the first sample, so the second starts at 46: 232 + 3 * 256 = 1000.
  EXPECT_EQ(int16_t(wav[46] | (wav[47] << 8)), 1000);
}

TEST(ShapeRaster, ShapesFillTheirInsideAndLeaveTheirCornersClear) {
  struct Case {
    const char* shape;
    bool centreFilled, cornerFilled;
  };
  const Case cases[] = {{"rect", true, true},      {"roundrect", true, false},
                        {"circle", true, false},   {"ring", false, false},
                        {"star", true, false},     {"heart", true, false},
                        {"triangle", true, false}, {"outline", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_TRUE(IsShapeName(c.shape));
    auto px = RasterShape(c.shape, 64, 64);
    ASSERT_EQ(px.size(), 64u * 64u * 4u);
    // Pixels lie row by row, four bytes each with alpha last: for (32, 34) that is (34 * 64 + 32)
    // * 4 + 3 = 8835.
    auto alpha = [&](int x, int y) { return px[(size_t(y) * 64 + size_t(x)) * 4 + 3]; };
    EXPECT_EQ(alpha(32, 34) == 255, c.centreFilled);
    // Even a faint trace of alpha counts as filled here, so a shape with a clear corner must leave
    // that pixel at exactly 0.
    EXPECT_EQ(alpha(0, 0) > 0, c.cornerFilled);
    // For ring and outline, which are hollow at this point, the red byte must be 0 as well: an
    // empty pixel carries no leftover white.
    EXPECT_EQ(px[(size_t(34) * 64 + 32) * 4], c.centreFilled ? 255 : 0)
        << "the inside is pure white";
  }
  EXPECT_FALSE(IsShapeName("blob"));
}

TEST(ExternalAddresses, OnlyPlainHttpsAddressesMayOpen) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme matches in either case, and a port, query or fragment may follow the host. Being
  // https is not enough: an empty host, a host starting with a dash, a user name before the host,
  // a space, a line break or a backtick each refuse the address.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTPS://example.org", true},
      {"https://store.example.com/details?id=com.snackbox.game", true},
      {"https://example.org:8443/a#b", true},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"https://user@evil.example", false},
      {"https://example.org/`id`", false},
      {"https://-flag", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllowedExternalUrl(c.url), c.allowed) << c.url;
}

// Among the three flags, the second is set only for lo. The first and third must both hold: eth0
// fails with either one missing, while wlan0 with both counts even though lo is listed beside it.
TEST(Reachability, ANonLoopbackInterfaceThatIsUpCountsAsALocalNetwork) {
  using R = NetworkReachability;
  EXPECT_EQ(ClassifyReachability({}), R::NotReachable);
  EXPECT_EQ(ClassifyReachability({{"lo", true, true, true}}), R::NotReachable);
  EXPECT_EQ(ClassifyReachability({{"lo", true, true, true}, {"eth0", false, false, true}}),
            R::NotReachable);
  EXPECT_EQ(ClassifyReachability({{"eth0", true, false, false}}), R::NotReachable);
  EXPECT_EQ(ClassifyReachability({{"lo", true, true, true}, {"wlan0", true, false, true}}),
            R::LocalAreaNetwork);
}

TEST(AdPlaceholder, TheCardClosesOnATapAtOnceOrByItselfAndNeverStacks) {
  AdPlaceholder ads;
  ads.Initialize();
  ads.ShowInterstitial();
  ads.ShowInterstitial();  // a second request while one shows
  EXPECT_TRUE(ads.cardShown());
  EXPECT_EQ(ads.cardsShown(), 1);
  EXPECT_TRUE(ads.Press(540, 960)) << "the tap goes to the card, not the game";
  EXPECT_FALSE(ads.cardShown());
  EXPECT_FALSE(ads.Press(540, 960)) << "the next tap is the game's";

  // The card is left untapped this time, so only Update can close it. The bound of 10 seconds ends
  // the loop if it never does, and the check after it then fails instead of hanging.
  ads.ShowInterstitial();
  float t = 0;
  while (ads.cardShown() && t < 10) {
    ads.Update(1.0f / 60);
    t += 1.0f / 60;
  }
  EXPECT_LE(t, 5.0f);

  ads.ShowAppOpen();  // nothing loaded yet
  EXPECT_FALSE(ads.cardShown());
  ads.LoadAppOpen();
  ads.ShowAppOpen();
  EXPECT_EQ(ads.cardKind(), "app-open");

  // A fresh object is needed, because the app-open card is still up on the first one and would
  // take these presses itself.
  AdPlaceholder banner;
  banner.ShowBanner();
  EXPECT_TRUE(banner.Press(540, 50)) << "taps on the banner strip stay out of the game";
  EXPECT_FALSE(banner.Press(540, 900));
  banner.HideBanner();
  EXPECT_FALSE(banner.Press(540, 50));
}

class InputRouting : public ::testing::Test {
 protected:
  // A 1000 x 1000 window: the 9:16 picture is 562.5 wide, centred, with bars left and right.
  View view = View::Letterbox(1000, 1000);
  // Members are built in the order they are declared, so this must stay above the world that is
  // constructed from it.
  Services none;
  World world{none};
  InputRouter router;

  // The WindowAction that Route returns is dropped here; checks on quitting or fullscreen call the
  // router directly.
  void Send(SDL_Event e, AdPlaceholder* ads = nullptr) { router.Route(e, world.input, view, ads); }
  // SDL_Event is a union, and motion and button events lay out their fields differently, so the
  // position must go into the member that matches the type.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window, not pixels: 0.5 is pixel 500 of this
  // window.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

// One window pixel is 1920 / 1000 = 1.92 design pixels. The left bar is (1000 - 562.5) / 2 =
// 218.75 wide, so x = 500 becomes (500 - 218.75) * 1.92 = 540. The y axis turns over, because
// design y grows upwards.
TEST_F(InputRouting, TheMouseMapsThroughTheLetterboxIntoDesignPixels) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));  // the window's centre
  world.input.BeginFrame();
  EXPECT_TRUE(world.input.GetMouseButtonDown());
  EXPECT_NEAR(world.input.mousePosition().x, 540, 1);
  EXPECT_NEAR(world.input.mousePosition().y, 960, 1);
  Send(Mouse(SDL_MOUSEMOTION, 500, 0));  // the top edge: design y = 1920
  Send(Mouse(SDL_MOUSEBUTTONUP, 500, 0));
  world.input.BeginFrame();
  EXPECT_NEAR(world.input.mousePosition().y, 1920, 1);
  EXPECT_TRUE(world.input.GetMouseButtonUp());
}

TEST_F(InputRouting, PressesOnTheBarsAndMouseEventsMadeFromTouchesAreIgnored) {
  // x = 50 lies inside the bar, which ends at 218.75.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 500));  // left bar
  world.input.BeginFrame();
  EXPECT_FALSE(world.input.GetMouseButtonDown());

  Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  // The same touch arrives a second time as a mouse press marked SDL_TOUCH_MOUSEID; it must not
  // add to the touch count.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));
  world.input.BeginFrame();
  ASSERT_EQ(world.input.touchCount(), 1);
  EXPECT_EQ(world.input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(world.input.GetTouch(0).fingerId, 0) << "SDL's finger ids become small numbers";
  EXPECT_NEAR(world.input.GetTouch(0).position.x, 540, 1);

  Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  Send(Mouse(SDL_MOUSEBUTTONUP, 500, 500, SDL_TOUCH_MOUSEID));
  world.input.BeginFrame();
  // A lifted finger is still listed in the frame that reports its end, so the count is 1 here, not
  // 0.
  ASSERT_EQ(world.input.touchCount(), 1);
  EXPECT_EQ(world.input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputRouting, BackKeysFullscreenAndAdCardsSwallowingTaps) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    key.key.keysym.sym = k;
    Send(key);
    world.input.BeginFrame();
    EXPECT_TRUE(world.input.backPressed());
  }
  // The key is still SDLK_AC_BACK from the loop, so the repeat flag is the only difference from a
  // press that counted.
  key.key.repeat = 1;  // held down: not a second press
  Send(key);
  world.input.BeginFrame();
  EXPECT_FALSE(world.input.backPressed());

  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_F11;
  EXPECT_EQ(router.Route(key, world.input, view, nullptr), WindowAction::ToggleFullscreen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(router.Route(quit, world.input, view, nullptr), WindowAction::Quit);

  AdPlaceholder ads;
  ads.ShowInterstitial();
  // The press closes the card, so the release arrives when no card is up. It must be kept from the
  // game all the same, or the game would see a release without its press.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500), &ads);
  Send(Mouse(SDL_MOUSEBUTTONUP, 500, 500), &ads);
  world.input.BeginFrame();
  EXPECT_FALSE(world.input.GetMouseButtonDown());
  EXPECT_FALSE(world.input.GetMouseButtonUp());
  EXPECT_FALSE(ads.cardShown());
}

TEST(CommandLine, OptionsAndTheirMistakes) {
  std::string err;
  auto o = ParseOptions(
      {"--headless", "--script", "a.script", "--seed", "42", "--settings", "s.json", "--no-ads"},
      err);
  // The result is empty when parsing fails, so the test must stop here before o is dereferenced.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->settingsFile, "s.json");
  EXPECT_TRUE(o->noAds);

  // The window has no advertising service unless the placeholder is asked for.
  auto window = ParseOptions({"--scene", "02MainMenu"}, err);
  ASSERT_TRUE(window) << err;
  EXPECT_FALSE(WindowRunsAdPlaceholder(*window));
  auto placeholder = ParseOptions({"--ad-placeholder"}, err);
  ASSERT_TRUE(placeholder) << err;
  EXPECT_TRUE(WindowRunsAdPlaceholder(*placeholder));

  auto v = ParseOptions({"--validate"}, err);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->validate);
  // The folder is optional: --validate at the end of the line leaves it empty, and a word after it
  // fills it.
  EXPECT_TRUE(v->validateDir.empty());
  EXPECT_EQ(ParseOptions({"--validate", "some/dir"}, err)->validateDir, "some/dir");
  // --help and --version answer before the rest of the line is judged.
  EXPECT_TRUE(ParseOptions({"--headless", "--version"}, err)->version);
  // A bare --headless is a mistake on its own, as the first row of the table below shows, but not
  // beside --help.
  EXPECT_TRUE(ParseOptions({"--headless", "--help"}, err)->help);

  struct Bad {
    std::vector<std::string> args;
    const char* says;
  };
  // An option is never taken as a missing value: in "--scene --no-ads" the scene has no name. Zero
  // frames and a negative seed are refused too.
  const Bad bad[] = {{{"--headless"}, "needs --script"},
                     {{"--script", "a.script"}, "only with --headless"},
                     {{"--seed", "-1"}, "whole number"},
                     {{"--scene"}, "needs a scene name"},
                     {{"--scene", "--no-ads"}, "needs a scene name"},
                     {{"--frames", "0"}, "positive"},
                     {{"--fly"}, "unknown option"}};
  for (const Bad& b : bad) {
    EXPECT_FALSE(ParseOptions(b.args, err));
    // The same err string serves each row, so a message left over from the row before would not
    // match. Only part of the text is compared, which leaves the rest of the wording free to
    // change.
    EXPECT_NE(err.find(b.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace sb
