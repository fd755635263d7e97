#include "platform/sdl/ClipMaker.h"

#include <system_error>

#include "platform/sdl/Synth.h"

namespace sb {

std::vector<uint8_t> ClipMaker::Make(const std::string& name) const {
  if (auto kept = cache_.Load(name)) return std::move(*kept);
  std::vector<uint8_t> wav = WavFromSamples(SynthesiseClip(name));
  cache_.Store(name, wav);
  return wav;
}

ClipMaker::ClipMaker(std::vector<std::string> names, std::filesystem::path cacheFolder)
    : cache_(std::move(cacheFolder)) {
  for (auto& n : names) clips_.push_back({std::move(n), State::Waiting, {}});
  try {
    worker_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // No threads here (the browser build has none): each clip is made when it is first asked
    // for, on the asking thread.
  }
}

ClipMaker::~ClipMaker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  if (worker_.joinable()) worker_.join();
}

ClipMaker::Clip* ClipMaker::Find(std::string_view name) {
  for (Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

void ClipMaker::Work() {
  for (;;) {
    Clip* next = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
      for (Clip& c : clips_)
        if (c.state == State::Waiting && (!next || (c.wanted && !next->wanted))) {
          next = &c;
          if (c.wanted) break;
        }
      if (!next) return;
      next->state = State::Making;
    }
    std::vector<uint8_t> wav = Make(next->name);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      next->wav = std::move(wav);
      next->state = State::Done;
    }
    done_.notify_all();
  }
}

void ClipMaker::Prioritise(std::string_view name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Clip* c = Find(name)) c->wanted = true;
}

bool ClipMaker::Ready(std::string_view name) {
  std::lock_guard<std::mutex> lock(mutex_);
  Clip* c = Find(name);
  // Without a worker nothing would ever finish a waiting clip: Take makes it.
  return !c || c->state == State::Done || c->state == State::Taken || !worker_.joinable();
}

std::vector<uint8_t> ClipMaker::Take(std::string_view name) {
  std::unique_lock<std::mutex> lock(mutex_);
  Clip* c = Find(name);
  if (!c || c->state == State::Taken) return {};
  if (c->state == State::Waiting) {
    // Not begun: making it here is quicker than waiting behind the worker's queue.
    c->state = State::Making;
    lock.unlock();
    std::vector<uint8_t> wav = Make(c->name);
    lock.lock();
    c->state = State::Taken;
    return wav;
  }
  done_.wait(lock, [c] { return c->state == State::Done; });
  c->state = State::Taken;
  return std::move(c->wav);
}

}  // namespace sb
