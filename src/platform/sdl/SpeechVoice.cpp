#include "platform/sdl/SpeechVoice.h"

#include <algorithm>
#include <filesystem>

#include "platform/sdl/EspeakVoice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sb {

#ifdef __EMSCRIPTEN__
namespace {
// The page's one voice, for the worker's answers; null while there is none.
SpeechVoice* g_pageVoice = nullptr;
std::vector<int16_t> g_arriving;  // the samples of the line the worker is handing back
}  // namespace
}  // namespace sb

extern "C" {

EMSCRIPTEN_KEEPALIVE int16_t* snackbox_voice_buffer(int samples) {
  sb::g_arriving.assign(size_t(std::max(0, samples)), 0);
  return sb::g_arriving.data();
}

EMSCRIPTEN_KEEPALIVE void snackbox_voice_made(const char* line, int rate) {
  if (!sb::g_pageVoice || !line) return;
  sb::SpokenClip clip{line, std::move(sb::g_arriving), rate};
  sb::g_arriving.clear();
  sb::g_pageVoice->Deliver(std::move(clip));
}

}  // extern "C"

namespace sb {

namespace {
// Where the page's package puts the rendered clips (cmake/Web.cmake).
constexpr const char* kClipFolder = "/assets/voice";
}  // namespace

const ClipVoice* SpeechVoice::ClipsOf(const std::string& language) {
  auto it = clips_.find(language);
  if (it == clips_.end()) {
    it = clips_.emplace(language, ClipVoice()).first;
    // The name of the folder comes from the game's own table of languages.
    if (!it->second.Load(std::filesystem::path(kClipFolder) / language) && log_)
      log_->Warning("No voice clips for \"" + language + "\": its lines stay silent");
  }
  return it->second.loaded() ? &it->second : nullptr;
}

void SpeechVoice::Deliver(SpokenClip clip) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(queue_, [&](const Wanted& w) { return w.line == clip.line; });
  done_.push_back(std::move(clip));
}
#endif

SpeechVoice::SpeechVoice(ILog* log) : log_(log) {
#ifdef __EMSCRIPTEN__
  // The page's voice worker (voice.js) makes the lines off the page's one thread.
  available_ = EM_ASM_INT({ return Module.snackboxVoice && Module.snackboxVoice.start() ? 1 : 0; });
  if (available_) g_pageVoice = this;
  std::error_code ec;
  available_ = available_ || std::filesystem::is_directory(kClipFolder, ec);
#else
  available_ = FliteVoiceLoads();
#endif
  // Probing for espeak-ng starts a process (5–10 ms); with Flite's voice there is no need to at
  // start-up: the worker looks for it the first time a line in another language is asked for.
  available_ = available_ || EspeakLoads();
  if (!available_) {
    if (log_) log_->Warning("No speech voice: spoken prompts stay silent");
    return;
  }
#ifndef __EMSCRIPTEN__
  worker_ = std::thread(&SpeechVoice::Run, this);
#endif
}

SpeechVoice::~SpeechVoice() {
#ifdef __EMSCRIPTEN__
  if (g_pageVoice == this) g_pageVoice = nullptr;
#endif
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SpeechVoice::Request(const std::string& line, const std::string& language) {
  if (!available_ || line.empty()) return;
#ifdef __EMSCRIPTEN__
  // The page's worker is Flite's English voice; the other languages are said from their clips.
  if (language != "en") {
    SpokenClip clip;
    if (const ClipVoice* clips = ClipsOf(language)) clip = clips->Say(line);
    clip.line = line;
    clip.language = language;
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back(std::move(clip));
    return;
  }
#endif
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Wanted w{line, language};
    if (std::find(queue_.begin(), queue_.end(), w) != queue_.end()) return;
    queue_.push_back(std::move(w));
  }
#ifdef __EMSCRIPTEN__
  EM_ASM({ Module.snackboxVoice.say(UTF8ToString($0)); }, line.c_str());
#endif
  wake_.notify_one();
}

std::vector<SpokenClip> SpeechVoice::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<SpokenClip> out;
  out.swap(done_);
  return out;
}

void SpeechVoice::Run() {
  for (;;) {
    Wanted wanted;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      wanted = queue_.front();
    }
    // The voices are only ever used from this thread. English is Flite's, when the build has it.
    SpokenClip clip;
    if (wanted.language == "en" && FliteVoiceLoads()) {
      clip = SayWithFlite(wanted.line);
    } else {
      clip.line = wanted.line;
      clip.samples = SayWithEspeak(wanted.line, wanted.language, clip.rate);
    }
    clip.language = wanted.language;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.pop_front();
    done_.push_back(std::move(clip));
  }
}

}  // namespace sb
