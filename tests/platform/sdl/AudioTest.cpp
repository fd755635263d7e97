// The mixer-backed audio service on SDL's dummy audio device: music keeps its own level when the
// global volume changes, everything else follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlAudio.h"

namespace sb {
namespace {

std::vector<int> PlayingVolumes() {
  std::vector<int> v;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch)) v.push_back(Mix_Volume(ch, -1));
  std::sort(v.begin(), v.end());
  return v;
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

  music.Play();
  jingle.Play();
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

  voice.Speak("Let's pack a lunch box!");
  EXPECT_TRUE(PlayingVolumes().empty());  // not made yet: nothing half-made plays
  for (int i = 0; i < 400 && PlayingVolumes().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    audio.Pump();
  }
  EXPECT_EQ(PlayingVolumes().size(), 1u);
  // Made once: the second time it starts at once.
  voice.Stop();
  voice.Speak("Let's pack a lunch box!");
  EXPECT_EQ(PlayingVolumes().size(), 1u);
}

}  // namespace
}  // namespace sb
