#pragma once
// What a level does once its painting canvas has finished: a sparkle and a jingle, and the
// objects that carry the level on (a tick button, a frame) pop into view.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class AudioSource;
class GameObject;
class ParticleSystem;
class PelmarMasking;

class CanvasFinished : public Component {
 public:
  Handle<PelmarMasking> Canvas;
  Handle<ParticleSystem> Sparkle;
  Handle<AudioSource> Sound;
  std::vector<Handle<GameObject>> ShowWhenDone;  // shown with a pop, in this order

  void Update() override;
  bool celebrated() const { return celebrated_; }

 private:
  bool celebrated_ = false;
};

}  // namespace sb
