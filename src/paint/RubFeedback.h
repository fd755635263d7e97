#pragma once
// What a finger rubbing a canvas hears and sees as it works: a soft rubbing sound while paint is
// really coming off (or going on), small sparkles where it does, and a bar that fills toward
// the canvas's finish.
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Effects.h"
#include "platform/ui/UI.h"

namespace sb {

class PelmarMasking;

class RubFeedback : public Component {
 public:
  // --- authored in the scene ---
  Handle<PelmarMasking> Canvas;
  Handle<AudioSource> RubSound;     // a short rub, played again while the rubbing goes on
  Handle<ParticleSystem> Sparkles;  // moved to where the paint changes
  Handle<Image> Progress;           // its fill shows how much is done
  float soundGap = 0.2f;            // seconds between two rubs of the sound

  void Update() override;

  // --- run-time state ---
  float done = 0;  // 0 to 1: the share of the way to the canvas's finish
  int rubs = 0;    // rubbing sounds played

 private:
  float Share(const PelmarMasking& c) const;

  int64_t lastTransparent_ = -1;
  float startPercent_ = 0;
  double lastRub_ = -1e9;
};

}  // namespace sb
