#pragma once
// The program's frame loop. On the desktop it blocks and keeps to the frame rate the game asks
// for; in the browser the page's animation frames drive it and it returns at once.
#include <functional>

namespace sb {

class World;

struct MainLoop {
  std::function<bool()> frame;     // one frame; false ends the loop
  std::function<int()> targetFps;  // the rate to keep to when the display does not pace us
  std::function<void()> finished;  // after the last frame, on the loop's own stack
};

void RunMainLoop(MainLoop loop);

// How long the frames took, the frame callback's own work only (not the wait for the display),
// and of that the game's step (everything but drawing and events). Printed on stderr when the
// desktop loop ends if SNACKBOX_FRAME_TIMES is set; the page reads it.
struct FrameTimes {
  int frames = 0;
  double totalMs = 0, worstMs = 0, stepMs = 0;
  void Add(double ms) {
    ++frames;
    totalMs += ms;
    if (ms > worstMs) worstMs = ms;
  }
  double meanMs() const { return frames ? totalMs / frames : 0; }
};
FrameTimes& MeasuredFrameTimes();

// Asks the host to close the program and says whether the frame loop should end for it: on the
// desktop it does; in the browser the page decides, and the game goes on until it is closed.
bool QuitEndsLoop();

// Calls `start` once the saved data can be read: at once on the desktop; in the browser after it
// has been loaded from the page's storage. From then on, changed saved files are written back.
void WhenSavedDataReady(std::function<void()> start);

// Lets the page around the game (the browser build) read what the running world shows (the
// scene, where an object is on the screen, a saved value: how the page's own tests find their
// way) and hand it what only the page sees: the browser's back, the page hidden. Null when the
// world goes. The desktop has its driver and ignores this.
void ShowWorldToPage(World* world);

}  // namespace sb
