// What only the page sees, handed to the game between frames: the browser's back (a phone's back
// gesture too) becomes the game's back key, and a page hidden or closed presses the pause button
// that the child could press (a level's or a mini-game's; none shown, nothing to pause) and writes
// the saved data at once. The page itself silences and wakes the sound.
#include <emscripten.h>

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"
#include "platform/web/PageWorld.h"
#include "platform/web/WebStorage.h"

namespace sb {
namespace {

Button* ShownPauseButton(const World& world) {
  Button* found = nullptr;
  world.ForEachObject([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    auto* b = o.GetComponent<Button>();
    if (!b || !b->enabled() || !b->IsInteractable()) return;
    for (const Binding& bind : b->onClick.bindings)
      if (bind.handler == "Pause") found = b;
  });
  return found;
}

}  // namespace
}  // namespace sb

extern "C" {

EMSCRIPTEN_KEEPALIVE void snackbox_page_hidden() {
  if (sb::World* w = sb::WorldOnPage())
    if (sb::Button* pause = sb::ShownPauseButton(*w)) pause->Click();
  sb::PersistSavedDataIfChanged();
}

EMSCRIPTEN_KEEPALIVE void snackbox_back() {
  if (sb::World* w = sb::WorldOnPage()) w->input.PressBack();
}

}  // extern "C"
