#pragma once
// Makes the sound bank's clips on a worker thread, so that start-up never waits for the
// synthesiser. A clip is handed over only once it is complete: asking for one the worker has not
// begun makes it at once on the asking thread; asking for one being made waits for it. Where no
// thread can be started (the browser build), every clip is made when it is first taken. With a
// cache folder, a clip kept there from an earlier start is read instead of made.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/ClipCache.h"

namespace sb {

class ClipMaker {
 public:
  // Starts making `names` in the order given (effects first keeps the first taps fast).
  explicit ClipMaker(std::vector<std::string> names, std::filesystem::path cacheFolder = {});
  ~ClipMaker();
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // Whether Take would return at once (the clip is complete, or unknown, or already taken).
  bool Ready(std::string_view name);
  // Moves a clip not yet begun to the front of the queue (music that is waiting to start).
  void Prioritise(std::string_view name);
  // The clip as a complete WAV file; empty for a name not given or one already taken.
  std::vector<uint8_t> Take(std::string_view name);

 private:
  enum class State { Waiting, Making, Done, Taken };
  struct Clip {
    std::string name;
    State state = State::Waiting;
    std::vector<uint8_t> wav;
    bool wanted = false;
  };
  void Work();
  std::vector<uint8_t> Make(const std::string& name) const;
  Clip* Find(std::string_view name);

  const ClipCache cache_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Clip> clips_;
  bool stop_ = false;
  std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace sb
