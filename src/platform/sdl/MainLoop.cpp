/*
 * Runs frames on the calling thread until one returns false, sleeping off what is left of each
 * frame's time, then calls the finishing callback.
 */
#include "platform/sdl/MainLoop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace sb {

namespace {
FrameTimes g_times;
}

FrameTimes& MeasuredFrameTimes() {
  return g_times;
}

void RunMainLoop(MainLoop loop) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    auto start = Clock::now();
    bool more = loop.frame();
    // Taken before the break and the delay, so the last frame counts and the sleep does not.
    g_times.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!more) break;
    int fps = loop.targetFps ? loop.targetFps() : 60;
    if (fps <= 0) fps = 60;
    auto spent = Clock::now() - start;
    auto budget = std::chrono::duration<double>(1.0 / fps);
    // At 60 fps the budget is about 16.67 ms; after 5 ms of work the cast cuts 11.67 to an 11 ms
    // delay.
    if (spent < budget)
      SDL_Delay(
          static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
  }
  if (loop.finished) loop.finished();
  if (std::getenv("SNACKBOX_FRAME_TIMES"))
    std::fprintf(stderr, "frame times: %d frames, mean %.3f ms, worst %.3f ms, step %.3f ms\n",
                 g_times.frames, g_times.meanMs(), g_times.worstMs,
                 g_times.frames ? g_times.stepMs / g_times.frames : 0.0);
}

void WhenSavedDataReady(std::function<void()> start) {
  start();
}

void ShowWorldToPage(World*) {}

bool QuitEndsLoop() {
  return true;
}

}  // namespace sb
