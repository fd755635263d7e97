/*
 * Polls the canvas every frame and reacts once, on the first frame that finds it completed; the
 * flag is set before the effects, so later frames return at once.
 */
#include "paint/CanvasFinished.h"

#include "core/SettingsKeys.h"
#include "paint/PelmarMasking.h"
#include "platform/anim/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/object/GameObject.h"
#include "platform/render/Effects.h"
#include "platform/scene/World.h"

namespace sb {

void CanvasFinished::Update() {
  if (celebrated_) return;
  PelmarMasking* canvas = Canvas.Get();
  if (!canvas || !canvas->completed) return;
  celebrated_ = true;
  if (ParticleSystem* p = Sparkle.Get()) {
    // Where the canvas is, so the sparkle covers the cleaned or revealed picture.
    p->gameObject().SetPosition(canvas->gameObject().position());
    p->Play();
  }
  if (AudioSource* s = Sound.Get(); s && world().settings().GetInt(keys::Sound) == 1) s->Play();
  for (auto& h : ShowWhenDone)
    if (GameObject* o = h.Get()) {
      // The authored scale is the tween's target, so it is read before being zeroed; zeroing
      // before activation avoids a flash at full size.
      Vec3 full = o->localScale();
      o->SetLocalScale({0, 0, full.z});
      o->SetActive(true);
      DOScale(*o, full, 0.5f).SetEase(Ease::OutBack);
    }
}

}  // namespace sb
