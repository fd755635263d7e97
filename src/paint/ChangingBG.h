#pragma once
// A button cycles the scene's ten backgrounds, with the button sound and a burst of particles.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;
class ParticleSystem;

class ChangingBG : public Component {
 public:
  std::vector<Handle<GameObject>> BGs;
  Handle<ParticleSystem> ParticlesToPlay;

  void Start() override;
  void ChangeBG();
  int bgIndex() const { return BGIndex; }

 private:
  void ShowOnly(int index);
  int BGIndex = 0;
};

}  // namespace sb
