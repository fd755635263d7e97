#pragma once
// The selection state of one tray button of a machine level.
#include "platform/object/Component.h"

namespace sb {

enum class ControllerTray { NotDefine = 0, ActiveTray = 1, IdelTray = 2 };

class TraysController : public Component {
 public:
  // A tray that is to open on its first press starts as IdelTray.
  ControllerTray TrayType = ControllerTray::NotDefine;

  void Tray() { TrayType = ControllerTray::IdelTray; }
};

}  // namespace sb
