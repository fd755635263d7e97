// The browser's voice, a program of its own run by a worker beside the page (voice-worker.js
// talks to the page): Flite takes as long as it takes there, and the game's frames never wait.
#include <emscripten.h>

#include <string>

#include "platform/sdl/FliteVoice.h"

namespace {
sb::SpokenClip g_last;  // read by the worker's script until the next line
}

extern "C" {

// Makes `line` and returns how many samples it has (0: it could not be said).
EMSCRIPTEN_KEEPALIVE int snackbox_voice_say(const char* line) {
  g_last = sb::FliteVoiceLoads() && line ? sb::SayWithFlite(line) : sb::SpokenClip{};
  return static_cast<int>(g_last.samples.size());
}

EMSCRIPTEN_KEEPALIVE const int16_t* snackbox_voice_samples() {
  return g_last.samples.data();
}

EMSCRIPTEN_KEEPALIVE int snackbox_voice_rate() {
  return g_last.rate;
}

}  // extern "C"

int main() {
  return 0;
}
