#pragma once
// SDL events to the world's input, in design pixels (bottom-left origin, y up) after letterboxing:
// the mouse as the pointer, SDL touch fingers as touches (and never again as the mouse events SDL
// synthesises for them), Escape and the Android back key as the back key.
#include <SDL2/SDL.h>

#include <map>

#include "platform/input/Input.h"
#include "platform/sdl/SceneRenderer.h"

namespace sb {

class AdPlaceholder;

enum class WindowAction { None, Quit, ToggleFullscreen };

class InputRouter {
 public:
  // `ads` may be null; while it shows a card it takes presses before the game sees them.
  WindowAction Route(const SDL_Event& e, Input& in, const View& view, AdPlaceholder* ads);

 private:
  int FingerSlot(SDL_FingerID id, bool create);
  bool mouseHeld_ = false, mouseSwallowed_ = false;
  std::map<SDL_FingerID, int> fingers_;     // SDL finger -> small id the game sees
  std::map<SDL_FingerID, bool> swallowed_;  // fingers whose press went to the placeholder
};

}  // namespace sb
