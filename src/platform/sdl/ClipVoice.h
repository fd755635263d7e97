#pragma once
// A voice made of clips rendered before the game runs (scripts/make-voice-clips.py): the browser's
// voice for the languages other than English, where no synthesiser of theirs runs. A line is said
// by the clips of its words, longest first, so that a line with a blank filled in ("Ton code est
// un, deux, trois") is said from the line's own words and the digits' clips.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/FliteVoice.h"

namespace sb {

class ClipVoice {
 public:
  // Reads `folder`/index.json; false (and no clips) when it is missing or damaged.
  bool Load(const std::filesystem::path& folder);
  bool loaded() const { return !pieces_.empty(); }
  // The line from its clips; no samples when a word of it has none (a line said halfway would
  // tell a child less than the picture does).
  SpokenClip Say(const std::string& line) const;

  // The words of a text as the clips are matched: split at spaces, signs around them dropped,
  // ASCII letters in lower case.
  static std::vector<std::string> Words(const std::string& text);

 private:
  std::filesystem::path folder_;
  std::map<std::vector<std::string>, std::string> pieces_;  // words -> clip file
  size_t longest_ = 0;                                      // words in the longest piece
};

}  // namespace sb
