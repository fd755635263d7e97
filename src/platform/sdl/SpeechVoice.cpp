#include "platform/sdl/SpeechVoice.h"

#include <algorithm>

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

void SpeechVoice::Deliver(SpokenClip clip) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase(queue_, clip.line);
  done_.push_back(std::move(clip));
}
#endif

SpeechVoice::SpeechVoice(ILog* log) : log_(log) {
#ifdef __EMSCRIPTEN__
  // The page's voice worker (voice.js) makes the lines off the page's one thread.
  available_ = EM_ASM_INT({ return Module.snackboxVoice && Module.snackboxVoice.start() ? 1 : 0; });
  if (available_) g_pageVoice = this;
#else
  available_ = FliteVoiceLoads();
#endif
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

void SpeechVoice::Request(const std::string& line) {
  if (!available_ || line.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(queue_.begin(), queue_.end(), line) != queue_.end()) return;
    queue_.push_back(line);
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
    std::string line;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      line = queue_.front();
    }
    SpokenClip clip = SayWithFlite(line);  // the voice is only ever used from this thread
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.pop_front();
    done_.push_back(std::move(clip));
  }
}

}  // namespace sb
