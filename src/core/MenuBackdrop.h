#pragma once
// The main menu's dimming panel, kept in the world's context: the audio service's settings
// dialog hides it on OK, and the main menu (in the shell, above this layer) hands it over when
// it becomes the menu's single instance.
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

struct MenuBackdrop {
  Handle<GameObject> BlackPanel;
};

}  // namespace sb
