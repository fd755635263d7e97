// The browser's frame loop: the page calls back once per animation frame; nothing may block.
#include <emscripten.h>

#include <chrono>
#include <memory>

#include "platform/sdl/MainLoop.h"
#include "platform/web/WebStorage.h"

namespace sb {
namespace {

int g_frames = 0;
FrameTimes g_times;

void Tick(void* arg) {
  auto* loop = static_cast<MainLoop*>(arg);
  // Saved data goes back to the page's storage within half a second of a change.
  if (++g_frames % 30 == 0) PersistSavedDataIfChanged();
  auto start = std::chrono::steady_clock::now();
  bool more = loop->frame();
  g_times.Add(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  if (more) return;
  PersistSavedDataIfChanged();
  emscripten_cancel_main_loop();
  if (loop->finished) loop->finished();
  delete loop;
}

}  // namespace

FrameTimes& MeasuredFrameTimes() {
  return g_times;
}

void RunMainLoop(MainLoop loop) {
  // The loop and whatever its callbacks hold live on the heap: the caller's stack is gone by the
  // first frame.
  emscripten_set_main_loop_arg(Tick, new MainLoop(std::move(loop)), 0, 0);
}

}  // namespace sb
