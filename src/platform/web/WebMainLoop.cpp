// The browser's frame loop: the page calls back once per animation frame; nothing may block.
#include <emscripten.h>

#include <chrono>
#include <memory>

#include "platform/sdl/MainLoop.h"
#include "platform/web/WebStorage.h"

namespace sb {
namespace {

FrameTimes g_times;

void Tick(void* arg) {
  auto* loop = static_cast<MainLoop*>(arg);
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

bool QuitEndsLoop() {
  // A page has nothing to quit to: it goes back to the page it was opened from, and where there
  // is none the game stays, at its menu.
  EM_ASM({
    if (Module.snackboxLeave) Module.snackboxLeave();
  });
  return false;
}

void RunMainLoop(MainLoop loop) {
  // The loop and whatever its callbacks hold live on the heap: the caller's stack is gone by the
  // first frame.
  emscripten_set_main_loop_arg(Tick, new MainLoop(std::move(loop)), 0, 0);
}

}  // namespace sb
