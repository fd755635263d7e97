/*
 * Builds a spoken line by joining ready-made clips into one run of samples. Load keys each usable
 * index entry by its word list, and Say splits its line with the same Words, so both sides of the
 * lookup agree on case and signs. Say finds a file for every word before it decodes anything, so
 * an unmatched word costs no file reads. Without the Vorbis decoder in the build, Decode returns
 * nothing and lines stay silent.
 */
#include "platform/sdl/ClipVoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#ifdef SNACKBOX_HAVE_STB_VORBIS
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#endif

namespace sb {

namespace {
// Between two clips of one line, as between two words said together.
constexpr double kGapSeconds = 0.08;

// Bytes from 0x80 up are parts of UTF-8 letters such as "é", so they never count as signs here.
bool IsSign(unsigned char c) {
  return c < 0x80 && !std::isalnum(c) && c != '\'' && c != '-';
}

std::vector<int16_t> Decode(const std::filesystem::path& file, int& rate) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out;
  rate = 0;
#ifdef SNACKBOX_HAVE_STB_VORBIS
  int channels = 0;
  short* samples = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &channels, &rate, &samples);
  if (frames > 0 && channels >= 1 && samples) {
    out.resize(size_t(frames));
    for (size_t i = 0; i < out.size(); ++i) out[i] = samples[i * size_t(channels)];  // the left
  } else {
    // The decoder may have set the rate before it failed; a zero rate goes with empty samples.
    rate = 0;
  }
  std::free(samples);
#endif
  return out;
}
}  // namespace

std::vector<std::string> ClipVoice::Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    // Signs around a word ("!", "«", "¿" stay with their word only inside it: "l'éponge").
    size_t b = 0, e = word.size();
    while (b < e && IsSign(static_cast<unsigned char>(word[b]))) ++b;
    while (e > b && IsSign(static_cast<unsigned char>(word[e - 1]))) --e;
    std::string w = word.substr(b, e - b);
    // "¡", "¿", "«" and "»" are two bytes outside ASCII: they are signs too.
    for (const char* sign : {"\xC2\xA1", "\xC2\xBF", "\xC2\xAB", "\xC2\xBB"}) {
      while (w.rfind(sign, 0) == 0) w.erase(0, 2);
      while (w.size() >= 2 && w.compare(w.size() - 2, 2, sign) == 0) w.erase(w.size() - 2);
    }
    // A word made of signs alone, such as the "!" after a no-break space, ends up empty and must
    // not become a word that no clip matches.
    if (!w.empty()) words.push_back(w);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A no-break space (French puts one before "!") separates words as a space does.
    if (c == ' ' || c == '\n' || c == '\t' || c == ',') {
      flush();
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0xA0) {
      flush();
      ++i;
    } else {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  flush();
  return words;
}

bool ClipVoice::Load(const std::filesystem::path& folder) {
  // Emptied before anything can fail, so a failed reload leaves no clips of the earlier folder.
  pieces_.clear();
  longest_ = 0;
  folder_ = folder;
  std::ifstream in(folder / "index.json", std::ios::binary);
  if (!in) return false;
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("pieces") || !j["pieces"].is_object())
    return false;
  for (auto& [text, file] : j["pieces"].items()) {
    if (!file.is_string()) continue;
    const std::string name = file.get<std::string>();
    // Clips sit beside the index; a name that leaves the folder is not one of them.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
      continue;
    std::vector<std::string> words = Words(text);
    if (words.empty()) continue;
    longest_ = std::max(longest_, words.size());
    // Texts that differ only in case or outer signs give the same key; emplace keeps the first and
    // ignores later ones.
    pieces_.emplace(std::move(words), name);
  }
  return !pieces_.empty();
}

SpokenClip ClipVoice::Say(const std::string& line) const {
  SpokenClip clip;
  clip.line = line;
  const std::vector<std::string> words = Words(line);
  std::vector<std::string> files;
  for (size_t at = 0; at < words.size();) {
    size_t took = 0;
    // Greedy, with no stepping back. With pieces "ton code est", "un" and "deux", longest_ is 3:
    // "Ton code est un, deux" takes three words at 0, then at 3 tries "un deux", fails, and takes
    // "un".
    for (size_t n = std::min(longest_, words.size() - at); n > 0 && !took; --n) {
      std::vector<std::string> part(words.begin() + std::ptrdiff_t(at),
                                    words.begin() + std::ptrdiff_t(at + n));
      if (auto it = pieces_.find(part); it != pieces_.end()) {
        files.push_back(it->second);
        took = n;
      }
    }
    if (!took) return clip;  // a word without a clip: silent, as without a voice
    at += took;
  }
  for (const std::string& f : files) {
    int rate = 0;
    std::vector<int16_t> samples = Decode(folder_ / f, rate);
    // The joined samples carry a single rate and nothing resamples, so one unreadable or differing
    // clip silences the whole line.
    if (samples.empty() || (clip.rate && rate != clip.rate)) {
      clip.samples.clear();
      clip.rate = 0;
      return clip;
    }
    // A zero rate marks the first clip, which gets no gap before it; at 16000 Hz later ones get
    // 1280 zero samples.
    if (clip.rate) clip.samples.insert(clip.samples.end(), size_t(kGapSeconds * rate), 0);
    clip.rate = rate;
    clip.samples.insert(clip.samples.end(), samples.begin(), samples.end());
  }
  return clip;
}

}  // namespace sb
