#pragma once
// The cleaning code task: a cloth slides in, the child wipes the dirt layer away, the cloth
// leaves, the door shines and the code pop-up grows in.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"

namespace sb {

class MachineCleaning : public Component {
 public:
  static inline Instance<MachineCleaning> instance;

  Handle<GameObject> CleaningCloth;  // carries a DragObjects component
  Handle<GameObject> Door;           // carries a ShinyEffect, off until clean
  Handle<GameObject> CodePopup;
  Handle<GameObject> MaskingDust;  // the painting canvas holding the dirt

  void Awake() override;

  // The painting canvas calls this once the dirt has been wiped off.
  void ClothOut();
  void OK_Pressed();
  Sequence DelayForCodePopup();

 private:
  void SetClothDraggable(bool on);
};

}  // namespace sb
