/*
 * Speaks a line with Flite and hands back its own copy of the samples. Both entry points share one
 * voice, set up on first use; without Flite the clip keeps only its line.
 */
#include "platform/sdl/FliteVoice.h"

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

// The static runs its initialiser once, so a failed load is remembered as null and not tried
// again.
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

bool FliteVoiceLoads() {
#ifdef SNACKBOX_HAVE_FLITE
  return LoadVoice() != nullptr;
#else
  return false;
#endif
}

SpokenClip SayWithFlite(const std::string& line) {
  SpokenClip clip;
  clip.line = line;
#ifdef SNACKBOX_HAVE_FLITE
  if (cst_wave* w = flite_text_to_wave(line.c_str(), LoadVoice())) {
    int n = cst_wave_num_samples(w) * cst_wave_num_channels(w);
    // Copied out because delete_wave frees the samples below.
    clip.samples.assign(w->samples, w->samples + std::max(0, n));
    clip.rate = cst_wave_sample_rate(w);
    if (cst_wave_num_channels(w) != 1) clip.samples.clear();
    delete_wave(w);
  }
#endif
  return clip;
}

}  // namespace sb
