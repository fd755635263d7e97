#include "platform/sdl/EspeakVoice.h"

#ifdef SNACKBOX_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

namespace sb {

#ifdef SNACKBOX_HAVE_ESPEAK
namespace {
// Words a minute (the voices' own is 175) and base pitch (50 is their own).
constexpr int kRate = 135;
constexpr int kPitch = 62;

int g_rate = 0;  // the synthesiser's sample rate once loaded, -1 when it failed

int Collect(short* samples, int count, espeak_EVENT* events) {
  if (samples && count > 0 && events && events->user_data) {
    auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
    out->insert(out->end(), samples, samples + count);
  }
  return 0;  // go on
}
}  // namespace

bool EspeakLoads() {
  if (g_rate == 0) {
    g_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (g_rate <= 0) g_rate = -1;
    if (g_rate > 0) espeak_SetSynthCallback(&Collect);
  }
  return g_rate > 0;
}

std::vector<int16_t> SayWithEspeak(const std::string& line, const std::string& language,
                                   int& rate) {
  std::vector<int16_t> out;
  rate = 0;
  if (!EspeakLoads()) return out;
  // Brazilian Portuguese is the Portuguese most children speak; "+f3" is a woman's voice.
  const std::string voice = (language == "pt" ? std::string("pt-br") : language) + "+f3";
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return out;
  espeak_SetParameter(espeakRATE, kRate, 0);
  espeak_SetParameter(espeakPITCH, kPitch, 0);
  if (espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                   &out) != EE_OK)
    out.clear();
  rate = g_rate;
  return out;
}
#else
bool EspeakLoads() {
  return false;
}
std::vector<int16_t> SayWithEspeak(const std::string&, const std::string&, int& rate) {
  rate = 0;
  return {};
}
#endif

}  // namespace sb
