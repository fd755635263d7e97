#pragma once
// Lines read aloud by a speech synthesiser, made on a worker thread so that a frame never waits
// for one (in the browser, which gives the game one thread, by the page's voice worker). In the
// browser the languages other than English are said from clips rendered at build time
// (ClipVoice), which take a moment to decode and none to make. Each line is made once; the audio
// service caches what comes back.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/ClipVoice.h"
#include "platform/sdl/FliteVoice.h"
#include "platform/services/Log.h"

namespace sb {

class SpeechVoice {
 public:
  explicit SpeechVoice(ILog* log);
  ~SpeechVoice();
  SpeechVoice(const SpeechVoice&) = delete;
  SpeechVoice& operator=(const SpeechVoice&) = delete;

  // False when the game was built without a synthesiser or its voice could not be loaded.
  bool available() const { return available_; }
  // Queues a line in `language`; asking again for a line already queued does nothing. English
  // goes to Flite's voice, the other languages to espeak-ng's (and English too without Flite).
  void Request(const std::string& line, const std::string& language);
  // Lines finished since the last call (an empty clip when the line could not be said).
  std::vector<SpokenClip> TakeFinished();
#ifdef __EMSCRIPTEN__
  // A line back from the page's voice worker.
  void Deliver(SpokenClip clip);
#endif

 private:
  void Run();
#ifdef __EMSCRIPTEN__
  // The clips of `language`, read the first time it is asked for; null when it has none.
  const ClipVoice* ClipsOf(const std::string& language);
  std::map<std::string, ClipVoice> clips_;
#endif

  ILog* log_;
  bool available_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  struct Wanted {
    std::string line, language;
    bool operator==(const Wanted&) const = default;
  };
  std::deque<Wanted> queue_;
  std::vector<SpokenClip> done_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace sb
