#include "platform/sdl/SpeechVoice.h"

#include <algorithm>

#include "platform/sdl/EspeakVoice.h"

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
}  // namespace

SpeechVoice::SpeechVoice(ILog* log) : log_(log) {
#ifdef SNACKBOX_HAVE_FLITE
  available_ = LoadVoice() != nullptr;
#endif
  available_ = EspeakLoads() || available_;
  if (!available_) {
    if (log_) log_->Warning("No speech voice: spoken prompts stay silent");
    return;
  }
  worker_ = std::thread(&SpeechVoice::Run, this);
}

SpeechVoice::~SpeechVoice() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SpeechVoice::Request(const std::string& line, const std::string& language) {
  if (!available_ || line.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Wanted w{line, language};
    if (std::find(queue_.begin(), queue_.end(), w) != queue_.end()) return;
    queue_.push_back(std::move(w));
  }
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
    SpokenClip clip;
    clip.line = wanted.line;
    clip.language = wanted.language;
    const std::string& line = wanted.line;
    bool english = wanted.language == "en";
#ifdef SNACKBOX_HAVE_FLITE
    // The voices are only ever used from this thread.
    cst_wave* w = english ? flite_text_to_wave(line.c_str(), LoadVoice()) : nullptr;
    if (w) {
      int n = cst_wave_num_samples(w) * cst_wave_num_channels(w);
      clip.samples.assign(w->samples, w->samples + std::max(0, n));
      clip.rate = cst_wave_sample_rate(w);
      if (cst_wave_num_channels(w) != 1) clip.samples.clear();
      delete_wave(w);
    }
#else
    english = false;  // espeak-ng's English stands in for Flite's
#endif
    if (!english) clip.samples = SayWithEspeak(line, wanted.language, clip.rate);
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.pop_front();
    done_.push_back(std::move(clip));
  }
}

}  // namespace sb
