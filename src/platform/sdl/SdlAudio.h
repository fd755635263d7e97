#pragma once
// The audio service on the desktop: every clip of the sound bank synthesised at start-up into
// SDL_mixer chunks; each audio source plays on a mixer channel of its own. Sources marked
// ignoreListenerVolume (the music) keep their own level when the global volume changes.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/Handle.h"
#include "platform/sdl/SpeechVoice.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

class SdlAudio : public IAudio {
 public:
  // Opens the audio device; `ok()` is false when there is none (the game then runs silent).
  explicit SdlAudio(ILog* log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool ok() const { return open_; }

  void Play(const AudioSource& src) override;
  void PlayOneShot(const AudioSource& src, std::string_view clip) override;
  void Pause(const AudioSource& src) override;
  void Stop(const AudioSource& src) override;
  void SetGlobalVolume(float v) override;
  float GlobalVolume() const override { return global_; }
  void Forget(const AudioSource& src) override;
  void Speak(const AudioSource& src, std::string_view line) override;
  // Once a frame: spoken lines that the voice has finished become chunks, and the line asked
  // for last starts on its source.
  void Pump();

 private:
  struct Channel {
    const AudioSource* owner = nullptr;  // the looping / Play() source; nullptr for one-shots
    Handle<AudioSource> alive;
    float volume = 1;
    bool exempt = false;
    bool paused = false;
  };
  Mix_Chunk* Chunk(const std::string& clip);
  int ChannelOf(const AudioSource& src) const;
  int Start(Mix_Chunk* chunk, int loops, const AudioSource* owner, float volume, bool exempt);
  void ApplyVolume(int ch);
  void StartOn(const AudioSource& src, Mix_Chunk* chunk);

  ILog* log_;
  bool open_ = false;
  float global_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Channel> channels_;
  std::set<std::string> warned_;
  // Spoken lines: made on first use, kept for the run (a level has one short line).
  std::unique_ptr<SpeechVoice> voice_;
  std::map<std::string, Mix_Chunk*> spoken_;
  Handle<AudioSource> speakingSource_;
  std::string speakingLine_;
};

}  // namespace sb
