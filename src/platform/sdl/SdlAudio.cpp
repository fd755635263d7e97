/*
 * Plays the game's sounds on a fixed set of mixer channels. A clip is fetched from the clip maker,
 * turned into a mixer chunk once and cached by name; Start puts it on a free channel and notes
 * there which source owns it, so that later calls find it again. Looping clips that are not ready
 * and spoken lines still being made wait until Pump picks them up, so Pump has to be called
 * regularly. Without an open device the clip maker is never created, which is why the playing
 * calls check open_ first.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundBank.h"
#include "platform/sdl/Synth.h"

namespace sb {

namespace {
constexpr int kChannels = 32;
}

SdlAudio::SdlAudio(ILog* log, std::filesystem::path clipCache) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 2, 1024) != 0) {
    if (log_)
      log_->Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  open_ = true;
  // Start indexes channels_ by the mixer's channel number, so both need the same count.
  Mix_AllocateChannels(kChannels);
  channels_.resize(kChannels);
  std::vector<std::string> names;
  for (const ClipInfo& c : kSoundBank) names.emplace_back(c.name);
  maker_ = std::make_unique<ClipMaker>(std::move(names), std::move(clipCache));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  maker_.reset();
  voice_.reset();  // their workers stop before the chunks go
  for (auto& [n, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [n, c] : spoken_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed clip is cached as nullptr too, so it is made and warned about just once. Unknown names
// are not cached; warned_ limits them to one warning each.
Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  if (clip.empty()) return nullptr;  // a source authored without a clip is simply quiet
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  if (IsKnownClip(clip)) {
    std::vector<uint8_t> wav = maker_->Take(clip);
    // SDL_mixer converts the WAV to the device's own format and keeps its own copy.
    Mix_Chunk* chunk =
        wav.empty() ? nullptr : Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk && log_) log_->Warning("Clip \"" + clip + "\" could not be made: " + Mix_GetError());
    chunks_[clip] = chunk;
    return chunk;
  }
  if (warned_.insert(clip).second && log_)
    log_->Warning("Sound \"" + clip + "\" is not in the sound bank; nothing plays");
  return nullptr;
}

bool SdlAudio::ChunkReady(const std::string& clip) {
  return chunks_.count(clip) > 0 || maker_->Ready(clip);
}

void SdlAudio::DropPending(const AudioSource& src) {
  std::erase_if(pending_, [&](const Handle<AudioSource>& h) { return !h || h.Get() == &src; });
}

void SdlAudio::StartWaiting() {
  if (pending_.empty()) return;
  std::vector<Handle<AudioSource>> waiting;
  // Play may push sources back onto pending_, so the loop walks a list of its own.
  waiting.swap(pending_);
  for (auto& h : waiting)
    if (AudioSource* src = h.Get()) Play(*src);  // still not ready: it queues itself again
}

// Both tests are needed: the address may belong to a newer object once the old source is gone, and
// the handle tells whether the recorded one still lives. A channel whose sound has ended can still
// be returned.
int SdlAudio::ChannelOf(const AudioSource& src) const {
  for (int i = 0; i < int(channels_.size()); ++i)
    if (channels_[size_t(i)].owner == &src && channels_[size_t(i)].alive) return i;
  return -1;
}

void SdlAudio::ApplyVolume(int ch) {
  const Channel& c = channels_[size_t(ch)];
  // With volume 0.5 and global volume 0.5, the product 0.25 gives mixer level 32 of 128; an exempt
  // channel would get 64.
  float v = c.volume * (c.exempt ? 1.0f : global_);
  Mix_Volume(ch, int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int SdlAudio::Start(Mix_Chunk* chunk, int loops, const AudioSource* owner, float volume,
                    bool exempt) {
  // The mixer picks a free channel; when all 32 are busy it returns -1 and the sound is dropped.
  // The previous owner's record is overwritten, as its sound has ended.
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch < 0 || ch >= int(channels_.size())) return -1;
  Channel& c = channels_[size_t(ch)];
  c.owner = owner;
  c.alive = owner ? Handle<AudioSource>(const_cast<AudioSource*>(owner)) : Handle<AudioSource>();
  c.volume = volume;
  c.exempt = exempt;
  c.paused = false;
  ApplyVolume(ch);
  return ch;
}

void SdlAudio::Play(const AudioSource& src) {
  if (!open_) return;
  int ch = ChannelOf(src);
  // Mix_Playing also counts paused channels; a sound that had ended before the pause is not
  // resumed but starts anew below.
  if (ch >= 0 && channels_[size_t(ch)].paused && Mix_Playing(ch)) {  // resume where it paused
    channels_[size_t(ch)].paused = false;
    channels_[size_t(ch)].volume = src.mute ? 0.0f : src.volume;
    ApplyVolume(ch);
    Mix_Resume(ch);
    return;
  }
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    channels_[size_t(ch)].owner = nullptr;
  }
  DropPending(src);
  if (src.loop && !ChunkReady(src.clip)) {
    maker_->Prioritise(src.clip);  // the scene's music goes before the clips nobody asked for yet
    pending_.push_back(Handle<AudioSource>(const_cast<AudioSource*>(&src)));
    return;
  }
  if (Mix_Chunk* chunk = Chunk(src.clip))
    Start(chunk, src.loop ? -1 : 0, &src, src.mute ? 0.0f : src.volume, src.ignoreListenerVolume);
}

void SdlAudio::StartOn(const AudioSource& src, Mix_Chunk* chunk) {
  DropPending(src);  // what the source says now replaces music it still waited for
  if (int ch = ChannelOf(src); ch >= 0) {
    Mix_HaltChannel(ch);
    channels_[size_t(ch)].owner = nullptr;
  }
  Start(chunk, 0, &src, src.mute ? 0.0f : src.volume, src.ignoreListenerVolume);
}

void SdlAudio::StopVoice() {
  if (voiceChannel_ < 0 || !Mix_Playing(voiceChannel_)) return;
  // The channel may have been reused since the line ended, so it is halted only if its chunk is
  // one of the spoken ones.
  Mix_Chunk* playing = Mix_GetChunk(voiceChannel_);
  for (auto& [line, chunk] : spoken_)
    if (chunk && chunk == playing) {
      Mix_HaltChannel(voiceChannel_);
      channels_[size_t(voiceChannel_)].owner = nullptr;
      break;
    }
  voiceChannel_ = -1;
}

void SdlAudio::StartSpoken(const AudioSource& src, Mix_Chunk* chunk) {
  StopVoice();
  StartOn(src, chunk);
  voiceChannel_ = ChannelOf(src);
}

void SdlAudio::Speak(const AudioSource& src, std::string_view line) {
  if (!open_ || line.empty()) return;
  std::string text(line);
  // A new line stops the one still playing, even while the new one is being made.
  StopVoice();
  if (auto it = spoken_.find(text); it != spoken_.end()) {
    // Touch can free other lines, but it moves this one to the end, which it never evicts, so the
    // iterator stays valid.
    Touch(text);
    if (it->second) StartSpoken(src, it->second);
    return;
  }
  // The voice is loaded on the first line, not at start-up.
  if (!voice_) voice_ = std::make_unique<SpeechVoice>(log_);
  if (!voice_->available()) return;
  speakingSource_ = Handle<AudioSource>(const_cast<AudioSource*>(&src));
  speakingLine_ = text;
  voice_->Request(text);
}

void SdlAudio::Pump() {
  // No check of open_ is needed: without a device nothing gets queued and no voice is created.
  StartWaiting();
  if (!voice_) return;
  for (SpokenClip& clip : voice_->TakeFinished()) {
    Mix_Chunk* chunk = nullptr;
    if (!clip.samples.empty()) {
      std::vector<uint8_t> wav = WavFromSamples(clip.samples, clip.rate);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    }
    if (!chunk && log_) log_->Warning("The line \"" + clip.line + "\" could not be spoken");
    spoken_[clip.line] = chunk;  // a line that failed is not tried again while it is kept
    Touch(clip.line);
    // A line replaced by a newer request in the meantime is kept for later but not played.
    if (clip.line == speakingLine_) {
      if (AudioSource* src = speakingSource_.Get(); src && chunk) StartSpoken(*src, chunk);
      speakingSource_.Reset();
      speakingLine_.clear();
    }
  }
}

void SdlAudio::Touch(const std::string& line) {
  std::erase(spokenOrder_, line);
  spokenOrder_.push_back(line);
  // A spoken line is about two megabytes once converted for the device: only the last few stay
  // (the current level's, for its replay button), never one that is still playing.
  for (size_t i = 0; spoken_.size() > kKeptLines && i + 1 < spokenOrder_.size();) {
    // With A, B and C kept, D makes four: A is freed if silent; if A is playing it is skipped and
    // B goes. The newest line is out of reach, so more than three may remain while lines play.
    auto it = spoken_.find(spokenOrder_[i]);
    bool playing = false;
    if (it != spoken_.end() && it->second)
      for (int ch = 0; ch < int(channels_.size()); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) playing = true;
    if (playing) {
      ++i;
      continue;
    }
    if (it != spoken_.end()) {
      if (it->second) Mix_FreeChunk(it->second);
      spoken_.erase(it);
    }
    spokenOrder_.erase(spokenOrder_.begin() + static_cast<long>(i));
  }
}

void SdlAudio::PlayOneShot(const AudioSource& src, std::string_view clip) {
  if (!open_ || src.mute) return;
  // No owner is recorded, so Pause, Stop and Forget cannot reach a one-shot; the global volume
  // still does.
  if (Mix_Chunk* chunk = Chunk(std::string(clip)))
    Start(chunk, 0, nullptr, src.volume, src.ignoreListenerVolume);
}

void SdlAudio::Pause(const AudioSource& src) {
  if (!open_) return;
  // A source paused while it waits for its clip leaves the queue; it takes another Play to get it
  // back.
  DropPending(src);
  if (int ch = ChannelOf(src); ch >= 0) {
    Mix_Pause(ch);
    channels_[size_t(ch)].paused = true;
  }
}

void SdlAudio::Stop(const AudioSource& src) {
  if (!open_) return;
  DropPending(src);
  if (int ch = ChannelOf(src); ch >= 0) {
    Mix_HaltChannel(ch);
    channels_[size_t(ch)].owner = nullptr;
  }
}

void SdlAudio::SetGlobalVolume(float v) {
  global_ = std::clamp(v, 0.0f, 1.0f);
  if (!open_) return;
  for (int i = 0; i < int(channels_.size()); ++i) ApplyVolume(i);
}

void SdlAudio::Forget(const AudioSource& src) {
  if (!open_) return;
  DropPending(src);
  // The line is still finished and kept, but finds no source to play on.
  if (speakingSource_.Get() == &src) speakingSource_.Reset();
  // A source that goes away takes its sound with it.
  for (int i = 0; i < int(channels_.size()); ++i)
    if (channels_[size_t(i)].owner == &src) {
      Mix_HaltChannel(i);
      channels_[size_t(i)].owner = nullptr;
      channels_[size_t(i)].alive.Reset();
    }
}

}  // namespace sb
