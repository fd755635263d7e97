#pragma once
// The audio service on the desktop: the sound bank's clips are synthesised on a worker thread from
// start-up and become SDL_mixer chunks when first played (a looping source whose clip is not yet
// complete starts a few frames later, from Pump); spoken lines come from the speech voice's own
// worker. Each audio source plays on a mixer channel of its own. Sources marked
// ignoreListenerVolume (the music) keep their own level when the global volume changes.
#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/Handle.h"
#include "platform/sdl/ClipMaker.h"
#include "platform/sdl/SpeechVoice.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

class SdlAudio : public IAudio {
 public:
  // Opens the audio device; `ok()` is false when there is none (the game then runs silent).
  // Clips are kept in `clipCache` between starts (see ClipCache); empty keeps none.
  explicit SdlAudio(ILog* log, std::filesystem::path clipCache = {});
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
  // Once a frame: looping sounds whose clip was still being made when they were played start
  // once it is complete; spoken lines that the voice has finished become chunks, and the line
  // asked for last starts on its source.
  void Pump();
  // Whether a looping source still waits for its clip.
  bool waiting() const { return !pending_.empty(); }

 private:
  struct Channel {
    const AudioSource* owner = nullptr;  // the looping / Play() source; nullptr for one-shots
    Handle<AudioSource> alive;
    float volume = 1;
    bool exempt = false;
    bool paused = false;
  };
  Mix_Chunk* Chunk(const std::string& clip);
  bool ChunkReady(const std::string& clip);
  void DropPending(const AudioSource& src);
  void StartWaiting();
  int ChannelOf(const AudioSource& src) const;
  int Start(Mix_Chunk* chunk, int loops, const AudioSource* owner, float volume, bool exempt);
  void ApplyVolume(int ch);
  void StartOn(const AudioSource& src, Mix_Chunk* chunk);

  ILog* log_;
  bool open_ = false;
  float global_ = 1;
  std::unique_ptr<ClipMaker> maker_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // nullptr: a clip that failed
  std::vector<Channel> channels_;
  std::set<std::string> warned_;
  // Looping sources (the music) waiting for their clip; they start when it is complete, so the
  // first frame never waits for the synthesiser.
  std::vector<Handle<AudioSource>> pending_;
  // Spoken lines: made on first use; the last few are kept (a level has one short line).
  std::unique_ptr<SpeechVoice> voice_;
  std::map<std::string, Mix_Chunk*> spoken_;
  std::vector<std::string> spokenOrder_;  // the kept lines, least recently asked for first
  static constexpr size_t kKeptLines = 3;
  void Touch(const std::string& line);
  Handle<AudioSource> speakingSource_;
  std::string speakingLine_;
  // Lines never pile up: the channel of the line heard last, stopped when the next one comes.
  int voiceChannel_ = -1;
  void StopVoice();
  void StartSpoken(const AudioSource& src, Mix_Chunk* chunk);
};

}  // namespace sb
