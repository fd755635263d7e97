#pragma once
// The voices of the languages other than English: espeak-ng's, slower and a little higher than
// their own pace and pitch, for a small child's ear. A build without espeak-ng has none (those
// lines then stay silent, as every line does without a voice).
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// Loads the synthesiser the first time; false when the build has none or its data is missing.
bool EspeakLoads();
// One line in `language` ("fr"): its mono samples and their rate, or no samples when it could
// not be said. One thread at a time.
std::vector<int16_t> SayWithEspeak(const std::string& line, const std::string& language, int& rate);

}  // namespace sb
