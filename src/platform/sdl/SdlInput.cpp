/*
 * Translates SDL window, mouse and finger events into the game's input, in design coordinates. A
 * press inside the picture first goes to the ad placeholder, if there is one; when that takes it,
 * the rest of the gesture is kept from the game. Only quitting and fullscreen are returned to the
 * caller as window actions; everything else ends up in the Input object or is dropped.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/sdl/AdPlaceholder.h"

namespace sb {

namespace {
Vec2 ClampToScreen(Vec2 p) {
  return {std::clamp(p.x, 0.0f, float(Camera::kDesignWidth)),
          std::clamp(p.y, 0.0f, float(Camera::kDesignHeight))};
}
}  // namespace

// The lowest free number is handed out: with slots 0 and 1 in use, lifting the first finger frees
// 0, and the next finger gets 0 while the other keeps 1.
int InputRouter::FingerSlot(SDL_FingerID id, bool create) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int slot = 0;
  for (bool taken = true; taken; ++slot) {
    taken = false;
    for (auto& [f, s] : fingers_) taken |= s == slot;
    if (!taken) break;
  }
  fingers_[id] = slot;
  return slot;
}

WindowAction InputRouter::Route(const SDL_Event& e, Input& in, const View& view,
                                AdPlaceholder* ads) {
  switch (e.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    case SDL_KEYDOWN:
      if (e.key.repeat) return WindowAction::None;
      if (e.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) in.PressBack();
      return WindowAction::None;
    case SDL_MOUSEBUTTONDOWN: {
      // SDL also makes mouse events out of touches; they are skipped, since the finger events
      // already bring them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (!view.Inside(float(e.button.x), float(e.button.y))) break;  // a press on the bars
      Vec2 p = view.ToDesign(float(e.button.x), float(e.button.y));
      mouseHeld_ = true;
      mouseSwallowed_ = ads && ads->Press(p.x, p.y);
      if (!mouseSwallowed_) in.PointerDown(p);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID || mouseSwallowed_) break;
      in.PointerMove(ClampToScreen(view.ToDesign(float(e.motion.x), float(e.motion.y))));
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      // A press that began on the bars never set mouseHeld_, so its release is ignored.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
        break;
      mouseHeld_ = false;
      if (mouseSwallowed_) {
        mouseSwallowed_ = false;
        break;
      }
      in.PointerUp(ClampToScreen(view.ToDesign(float(e.button.x), float(e.button.y))));
      break;
    }
    case SDL_FINGERDOWN: {
      // Finger positions come as fractions of the window: 0.5 across an output 1080 wide is pixel
      // 540.
      float px = e.tfinger.x * float(view.outW), py = e.tfinger.y * float(view.outH);
      if (!view.Inside(px, py)) break;
      Vec2 p = view.ToDesign(px, py);
      if (ads && ads->Press(p.x, p.y)) {
        swallowed_[e.tfinger.fingerId] = true;
        break;
      }
      in.TouchDown(FingerSlot(e.tfinger.fingerId, true), p);
      break;
    }
    case SDL_FINGERMOTION: {
      // Fingers taken by the ad or set down on the bars have no slot, so their moves are dropped
      // here and their release below.
      int slot = FingerSlot(e.tfinger.fingerId, false);
      if (slot < 0) break;
      Vec2 p = ClampToScreen(
          view.ToDesign(e.tfinger.x * float(view.outW), e.tfinger.y * float(view.outH)));
      in.TouchMove(slot, p);
      break;
    }
    case SDL_FINGERUP: {
      swallowed_.erase(e.tfinger.fingerId);
      int slot = FingerSlot(e.tfinger.fingerId, false);
      if (slot < 0) break;
      Vec2 p = ClampToScreen(
          view.ToDesign(e.tfinger.x * float(view.outW), e.tfinger.y * float(view.outH)));
      in.TouchUp(slot, p);
      fingers_.erase(e.tfinger.fingerId);
      break;
    }
    default:
      break;
  }
  return WindowAction::None;
}

}  // namespace sb
