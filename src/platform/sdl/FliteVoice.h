#pragma once
// The game's voice: Flite's US English voice, a little slower than its own pace. The desktop's
// speech thread uses it, and so does the browser's voice worker (src/platform/web/voice/). A
// build without Flite has no voice.
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

struct SpokenClip {
  std::string line;
  std::vector<int16_t> samples;  // mono
  int rate = 0;
};

// Loads the voice the first time; false when the build has none or it could not be loaded.
bool FliteVoiceLoads();
// One line through the synthesiser: empty samples when it could not be said. One thread at a time.
SpokenClip SayWithFlite(const std::string& line);

}  // namespace sb
