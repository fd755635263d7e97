// The mixer-backed audio service on SDL's dummy audio device: music keeps its own level when the
// global volume changes, everything else follows it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/World.h"
#include "platform/sdl/ClipMaker.h"
#include "platform/sdl/EspeakVoice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/Synth.h"
#include "platform/text/Languages.h"

namespace sb {
namespace {

std::vector<int> PlayingVolumes() {
  std::vector<int> v;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch)) v.push_back(Mix_Volume(ch, -1));
  std::sort(v.begin(), v.end());
  return v;
}

// Frames go by until `done` holds. There is no bound in time: on a busy machine the clip worker
// and the speech voice take as long as they take, and the test's own time-out catches a hang.
template <class Done>
void PumpUntil(SdlAudio& audio, Done done) {
  while (!done()) {
    audio.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Channels that have finished since the counter was installed. A short spoken line may be over
// before a slow machine looks, so a line counts as heard when it plays or has played.
std::atomic<int> finishedChannels{0};
struct CountFinishedChannels {
  CountFinishedChannels() {
    finishedChannels = 0;
    Mix_ChannelFinished([](int) { ++finishedChannels; });
  }
  ~CountFinishedChannels() { Mix_ChannelFinished(nullptr); }
};
size_t HeardSince(int finishedBefore) {
  return PlayingVolumes().size() + size_t(finishedChannels - finishedBefore);
}

TEST(SdlAudio, MusicKeepsItsLevelWhenTheGlobalVolumeChanges) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  Services s;
  s.audio = &audio;
  World w(s);
  GameObject& o = w.CreateObject("Sounds");
  auto& music = o.AddComponent<AudioSource>();
  music.clip = "music_menu";
  music.loop = true;
  music.volume = 0.5f;
  music.ignoreListenerVolume = true;
  auto& jingle = o.AddComponent<AudioSource>();
  jingle.clip = "complete";
  jingle.volume = 0.8f;
  // Looping, so that it is still playing at every check however slowly the machine runs; like
  // the music it starts once its clip is made.
  jingle.loop = true;

  music.Play();
  jingle.Play();
  PumpUntil(audio, [&] { return !audio.waiting(); });
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 102}));
  audio.SetGlobalVolume(0.25f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{26, 64}));
  audio.SetGlobalVolume(0);
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 64}));

  // Pause and play again resumes the same channel instead of starting a second one.
  music.Pause();
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0}));
  music.Play();
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 64}));
  music.Stop();
  EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0}));
}

TEST(SdlAudio, UnknownClipsAndMutedSourcesStaySilent) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  Services s;
  s.audio = &audio;
  World w(s);
  auto& src = w.CreateObject("S").AddComponent<AudioSource>();
  src.clip = "no-such-clip";
  src.Play();
  src.mute = true;
  src.PlayOneShot("pop");
  EXPECT_TRUE(PlayingVolumes().empty());
}

// Music played before its clip is complete starts from a later Pump, never half-made; a stop
// in between cancels it.
TEST(SdlAudio, MusicWaitingForItsClipStartsLaterOrNotAtAllWhenStopped) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  Services s;
  s.audio = &audio;
  World w(s);
  GameObject& o = w.CreateObject("Sounds");
  auto& music = o.AddComponent<AudioSource>();
  music.clip = "music_minigame";  // the last clip the worker makes
  music.loop = true;
  auto& other = o.AddComponent<AudioSource>();
  other.clip = "music_gameplay";
  other.loop = true;
  music.Play();
  other.Play();
  other.Stop();
  PumpUntil(audio, [&] { return !audio.waiting(); });
  EXPECT_EQ(PlayingVolumes().size(), 1u) << "the music started once; the stopped one never";
}

// Clips made on the worker come out whole: whatever the moment a clip is asked for (before the
// worker reaches it, while it makes it, after), it is the synthesiser's complete output, once.
TEST(ClipMaker, EveryClipComesOutWholeAndOnlyOnce) {
  std::vector<std::string> names;
  for (const ClipInfo& c : kSoundBank) names.emplace_back(c.name);
  ClipMaker maker(names);
  // The last clips first: the worker has not begun them, so this thread makes them.
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    SCOPED_TRACE(*it);
    EXPECT_EQ(maker.Take(*it), WavFromSamples(SynthesiseClip(*it)));
    EXPECT_TRUE(maker.Take(*it).empty()) << "a clip is handed over once";
  }
  EXPECT_TRUE(maker.Take("no_such_clip").empty());
}

TEST(ClipMaker, LeavingWhileTheWorkerIsBusyIsClean) {
  for (int i = 0; i < 3; ++i) {
    ClipMaker maker({"music_menu", "music_gameplay", "click"});
    EXPECT_FALSE(maker.Take("click").empty());
  }
}

// A spoken line is made off the frame loop and plays on its source once ready; a frame that
// asks for it never waits.
TEST(SdlAudio, SpokenLinePlaysOnItsSourceOnceMade) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  SpeechVoice probe(nullptr);
  if (!probe.available()) GTEST_SKIP() << "built without a speech voice";
  Services s;
  s.audio = &audio;
  World w(s);
  auto& voice = w.CreateObject("Voice").AddComponent<AudioSource>();
  CountFinishedChannels counter;

  voice.Speak("Let's pack a lunch box!");
  EXPECT_TRUE(PlayingVolumes().empty());  // not made yet: nothing half-made plays
  PumpUntil(audio, [] { return HeardSince(0) > 0; });
  EXPECT_EQ(HeardSince(0), 1u);
  // Made once: the second time it starts at once.
  voice.Stop();
  voice.Speak("Let's pack a lunch box!");
  EXPECT_EQ(PlayingVolumes().size(), 1u);
}

// Every level has its line; a long play must not keep them all. The last few start at once,
// an old one is made again (and plays once made), never one still playing is dropped.
TEST(SdlAudio, OnlyTheLastFewSpokenLinesAreKept) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  SpeechVoice probe(nullptr);
  if (!probe.available()) GTEST_SKIP() << "built without a speech voice";
  Services s;
  s.audio = &audio;
  World w(s);
  auto& voice = w.CreateObject("Voice").AddComponent<AudioSource>();
  CountFinishedChannels counter;
  auto speakAndWait = [&](const std::string& line) {
    voice.Stop();
    int before = finishedChannels;
    voice.Speak(line);
    PumpUntil(audio, [before] { return HeardSince(before) > 0; });
    return HeardSince(before);
  };
  const std::vector<std::string> lines = {"One.", "Two.", "Three.", "Four.", "Five."};
  for (auto& l : lines) EXPECT_EQ(speakAndWait(l), 1u) << l;
  voice.Stop();
  voice.Speak("Five.");
  EXPECT_EQ(PlayingVolumes().size(), 1u) << "the last line is kept";
  voice.Stop();
  voice.Speak("One.");
  EXPECT_TRUE(PlayingVolumes().empty()) << "the first line was let go";
  EXPECT_EQ(speakAndWait("One."), 1u) << "and is made again";
}

// Each step of a level has its line, often on an object of its own: a new line stops the one
// still playing instead of talking over it.
TEST(SdlAudio, ANewLineStopsTheOneStillPlaying) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(nullptr);
  if (!audio.ok()) GTEST_SKIP() << "no audio driver at all";
  SpeechVoice probe(nullptr);
  if (!probe.available()) GTEST_SKIP() << "built without a speech voice";
  Services s;
  s.audio = &audio;
  World w(s);
  auto& padlock = w.CreateObject("Padlock").AddComponent<AudioSource>();
  auto& card = w.CreateObject("CodeCard").AddComponent<AudioSource>();
  auto waitForOne = [&] {
    for (int i = 0; i < 400 && PlayingVolumes().empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      audio.Pump();
    }
    return PlayingVolumes().size();
  };
  padlock.Speak("The machine is locked. Tap the lock!");
  ASSERT_EQ(waitForOne(), 1u);
  card.Speak("Your code is one, two, three, four");
  EXPECT_TRUE(PlayingVolumes().empty()) << "the padlock's line goes at once";
  EXPECT_EQ(waitForOne(), 1u) << "and only the card's is heard";
  padlock.Speak("The machine is locked. Tap the lock!");  // made already: starts at once
  EXPECT_EQ(PlayingVolumes().size(), 1u);
}

// Every language but English speaks with espeak-ng's voice for it; a voice that is missing
// from the data would leave that language's children without their instructions.
TEST(EspeakVoice, SpeaksEveryLanguageOfTheGame) {
  if (!EspeakLoads()) GTEST_SKIP() << "built without espeak-ng";
  for (const LanguageInfo& lang : Languages()) {
    SCOPED_TRACE(lang.code);
    int rate = 0;
    std::vector<int16_t> samples = SayWithEspeak(lang.name, lang.code, rate);
    EXPECT_GT(rate, 0);
    // A spoken word lasts at least a fifth of a second.
    EXPECT_GT(samples.size(), size_t(rate / 5));
  }
}

// The line goes to the program as one argument: it is read out however it starts and whatever
// signs it holds, and nothing in it is ever run.
TEST(EspeakVoice, ALineIsOnlyEverSaid) {
  if (!EspeakLoads()) GTEST_SKIP() << "no espeak-ng program";
  const std::filesystem::path planted =
      std::filesystem::temp_directory_path() / "snackbox-espeak-planted";
  std::filesystem::remove(planted);
  const std::string p = planted.string();
  for (const std::string& line :
       std::vector<std::string>{"-v xx --help", "\"; touch " + p + "; \"", "$(touch " + p + ")",
                                "`touch " + p + "` & | > <"}) {
    SCOPED_TRACE(line);
    int rate = 0;
    EXPECT_GT(SayWithEspeak(line, "fr", rate).size(), size_t(rate / 5));
  }
  EXPECT_FALSE(std::filesystem::exists(planted));
}

}  // namespace
}  // namespace sb
