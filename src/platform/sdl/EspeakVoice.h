#pragma once
// The voices of the languages other than English: espeak-ng's, slower and a little higher than
// their own pace and pitch, for a small child's ear. They come from the `espeak-ng` program, run
// as a process of its own for each line; without it those lines stay silent, as every line does
// without a voice.
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// Whether the program can be run (asked once); false where there is none.
bool EspeakLoads();
// One line in `language` ("fr"): its mono samples and their rate, or no samples when it could
// not be said. Blocks while the program speaks: call it from the voice's worker.
std::vector<int16_t> SayWithEspeak(const std::string& line, const std::string& language, int& rate);

}  // namespace sb
