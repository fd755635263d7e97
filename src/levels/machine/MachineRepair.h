#pragma once
// The repair code task: three broken wires, each fixed by a tap; once all three are counted the
// cover goes back on, the panel shrinks away and the code pop-up grows in.
#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class MachineRepair : public Component, public NextMoveSource {
 public:
  Handle<GameObject> RedBrokenWire, BlueBrokenWire, BlackBrokenWire;
  Handle<GameObject> RedRepairedWire, BlueRepairedWire, BlackRepairedWire;
  Handle<GameObject> RedIndication, BlueIndication, BlackIndication;
  Handle<GameObject> BG;
  Handle<GameObject> Cap;
  Handle<GameObject> CodePopup;
  Handle<AudioSource> SuccessSound;

  void Awake() override;
  void Update() override;
  void NextMoves(std::vector<NextMove>& out) const override;

  void RedWireTapped();
  void BlueWireTapped();
  void BlackWireTapped();
  void OK_Pressed();

  int wiresRepaired() const { return WiresRepaired; }

 private:
  void Repair(Handle<GameObject>& broken, Handle<GameObject>& indication,
              Handle<GameObject>& repaired);

  int WiresRepaired = 0;
  bool isCompleted = false;
};

}  // namespace sb
