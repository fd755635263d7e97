/*
 * Turns service calls into data a test can query. Log lines gather in MemoryLog, while audio and
 * haptics calls become text events in the shared EventRecorder, which stamps each with its current
 * frame.
 */
#include "platform/headless/HeadlessServices.h"

#include <cstdio>
#include <sstream>

namespace sb {

void MemoryLog::Write(LogLevel level, std::string_view line) {
  lines.push_back({level, std::string(line)});
  // A string_view need not end in a null, so the length is passed as the precision.
  if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool MemoryLog::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int MemoryLog::Count(std::string_view text) const {
  int n = 0;
  // Counts matching lines, not occurrences: a line holding the text twice adds one.
  for (auto& l : lines)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

int MemoryLog::Errors() const {
  int n = 0;
  for (auto& l : lines)
    if (l.level == LogLevel::Error) ++n;
  return n;
}

static std::string SourcePath(const AudioSource& src) {
  // The path is stored as text when the call is made, so later renames don't alter the event.
  return src.gameObject().Path();
}

void HeadlessAudio::Play(const AudioSource& src) {
  rec_.Add("audio.play", src.clip, SourcePath(src));
}

void HeadlessAudio::PlayOneShot(const AudioSource& src, std::string_view clip) {
  rec_.Add("audio.oneshot", std::string(clip), SourcePath(src));
}

void HeadlessAudio::Speak(const AudioSource& src, std::string_view line,
                          std::string_view language) {
  (void)language;  // the line itself shows which language it is in
  rec_.Add("audio.speak", std::string(line), SourcePath(src));
}

void HeadlessAudio::Pause(const AudioSource& src) {
  rec_.Add("audio.pause", src.clip, SourcePath(src));
}

void HeadlessAudio::Stop(const AudioSource& src) {
  rec_.Add("audio.stop", src.clip, SourcePath(src));
}

void HeadlessHaptics::Pulse(float amplitude, float frequency) {
  std::ostringstream s;
  // Stream formatting drops trailing zeros: 0.5 and 1 give "0.5 1".
  s << amplitude << " " << frequency;
  rec_.Add("haptics.pulse", s.str());
}

}  // namespace sb
