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

SdlAudio::SdlAudio(ILog* log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 2, 1024) != 0) {
    if (log_)
      log_->Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channels_.resize(kChannels);
  std::vector<std::string> names;
  for (const ClipInfo& c : kSoundBank) names.emplace_back(c.name);
  maker_ = std::make_unique<ClipMaker>(std::move(names));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  maker_.reset();
  for (auto& [n, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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

void SdlAudio::Update() {
  if (pending_.empty()) return;
  std::vector<Handle<AudioSource>> waiting;
  waiting.swap(pending_);
  for (auto& h : waiting)
    if (AudioSource* src = h.Get()) Play(*src);  // still not ready: it queues itself again
}

int SdlAudio::ChannelOf(const AudioSource& src) const {
  for (int i = 0; i < int(channels_.size()); ++i)
    if (channels_[size_t(i)].owner == &src && channels_[size_t(i)].alive) return i;
  return -1;
}

void SdlAudio::ApplyVolume(int ch) {
  const Channel& c = channels_[size_t(ch)];
  float v = c.volume * (c.exempt ? 1.0f : global_);
  Mix_Volume(ch, int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int SdlAudio::Start(Mix_Chunk* chunk, int loops, const AudioSource* owner, float volume,
                    bool exempt) {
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
    pending_.push_back(Handle<AudioSource>(const_cast<AudioSource*>(&src)));
    return;
  }
  if (Mix_Chunk* chunk = Chunk(src.clip))
    Start(chunk, src.loop ? -1 : 0, &src, src.mute ? 0.0f : src.volume, src.ignoreListenerVolume);
}

void SdlAudio::PlayOneShot(const AudioSource& src, std::string_view clip) {
  if (!open_ || src.mute) return;
  if (Mix_Chunk* chunk = Chunk(std::string(clip)))
    Start(chunk, 0, nullptr, src.volume, src.ignoreListenerVolume);
}

void SdlAudio::Pause(const AudioSource& src) {
  if (!open_) return;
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
  // A source that goes away takes its sound with it.
  for (int i = 0; i < int(channels_.size()); ++i)
    if (channels_[size_t(i)].owner == &src) {
      Mix_HaltChannel(i);
      channels_[size_t(i)].owner = nullptr;
      channels_[size_t(i)].alive.Reset();
    }
}

}  // namespace sb
