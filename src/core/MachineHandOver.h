#pragma once
// Hand-overs from the code tasks that sit below the machine level to the machine level itself:
// the painting canvas (the cleaning task's dirt layer) and the mini-games' small jigsaw cannot
// include the machine level, so the machine level leaves these in the world's context when its
// parts wake. Each does nothing when the part it reaches is absent and says whether it was there.
namespace sb {

class World;

struct MachineHandOver {
  bool (*showKeypad)(World&) = nullptr;  // the machine's keypad and its hint come up
  bool (*clothOut)(World&) = nullptr;    // the cleaning task's cloth goes
};

}  // namespace sb
