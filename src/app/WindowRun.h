#pragma once
// The game in a window: everything the window needs, made at once and kept until the last frame.
// It lives on the heap so that a frame loop driven from outside (the browser's) can hold it.
#include <memory>

#include "app/Options.h"

namespace sb {

class WindowRun {
 public:
  // Null, with the reason on stderr, when there is no display, window, renderer or first scene.
  static std::unique_ptr<WindowRun> Open(const Options& o);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // One frame: events, a step of the game, sound, drawing. False once the game should close.
  bool Frame();
  int targetFps() const;

  struct Parts;

 private:
  WindowRun();
  std::unique_ptr<Parts> p_;
};

// Opens the window and runs frames until the game closes; the program's exit code.
int RunWindow(const Options& o);

}  // namespace sb
