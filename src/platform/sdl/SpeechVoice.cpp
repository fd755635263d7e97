#include "platform/sdl/SpeechVoice.h"

#include <algorithm>

#ifdef SNACKBOX_HAVE_FLITE
extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}
#endif

namespace sb {

namespace {
#ifdef SNACKBOX_HAVE_FLITE
// A little slower than the voice's own pace: the listeners are small children.
constexpr float kStretch = 1.2f;

cst_voice* LoadVoice() {
  static cst_voice* voice = [] {
    flite_init();
    cst_voice* v = register_cmu_us_slt(nullptr);
    if (v) feat_set_float(v->features, "duration_stretch", kStretch);
    return v;
  }();
  return voice;
}
#endif

// One line through the synthesiser; an empty clip when it could not be said.
SpokenClip Synthesize(const std::string& line) {
  SpokenClip clip;
  clip.line = line;
#ifdef SNACKBOX_HAVE_FLITE
  if (cst_wave* w = flite_text_to_wave(line.c_str(), LoadVoice())) {
    int n = cst_wave_num_samples(w) * cst_wave_num_channels(w);
    clip.samples.assign(w->samples, w->samples + std::max(0, n));
    clip.rate = cst_wave_sample_rate(w);
    if (cst_wave_num_channels(w) != 1) clip.samples.clear();
    delete_wave(w);
  }
#endif
  return clip;
}

}  // namespace

SpeechVoice::SpeechVoice(ILog* log) : log_(log) {
#ifdef SNACKBOX_HAVE_FLITE
  available_ = LoadVoice() != nullptr;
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
  wake_.notify_one();
}

std::vector<SpokenClip> SpeechVoice::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
#ifdef __EMSCRIPTEN__
  // The page has one thread: the oldest line asked for is made here, one a frame.
  if (!queue_.empty()) {
    done_.push_back(Synthesize(queue_.front()));
    queue_.pop_front();
  }
#endif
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
    SpokenClip clip = Synthesize(line);  // the voice is only ever used from this thread
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.pop_front();
    done_.push_back(std::move(clip));
  }
}

}  // namespace sb
