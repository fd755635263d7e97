#include "paint/RubFeedback.h"

#include <algorithm>

#include "paint/PelmarMasking.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// The canvas's own measure, kept up to date by every stroke: (transparent - opaque) / all.
float Percent(const PelmarMasking& c) {
  const int64_t all = int64_t(c.pixels.size() / 4);
  if (all <= 0) return 0;
  return float(2 * c.transparentPixels() - all) / float(all) * 100.0f;
}
}  // namespace

// How far the canvas has come from where it started toward the measure that finishes it (the
// wipe ends a point short of it).
float RubFeedback::Share(const PelmarMasking& c) const {
  if (c.completed) return 1;
  const float now = Percent(c);
  const float goal = c.IsRemove ? c.Complete - 1 : c.Complete;
  const float span = goal - startPercent_;
  if (span == 0) return 1;
  return std::clamp((now - startPercent_) / span, 0.0f, 1.0f);
}

void RubFeedback::Update() {
  const PelmarMasking* c = Canvas.Get();
  if (!c || c->pixels.empty()) return;
  const int64_t t = c->transparentPixels();
  if (lastTransparent_ < 0) {
    lastTransparent_ = t;
    startPercent_ = Percent(*c);
  }
  const bool changed = t != lastTransparent_;
  lastTransparent_ = t;
  done = Share(*c);
  if (Image* bar = Progress.Get()) bar->fillAmount = done;
  if (!changed || c->completed) return;

  World& w = world();
  Vec3 at = c->isFollowObject && c->objectToFollow.Get()
                ? c->objectToFollow.Get()->position()
                : w.camera.ScreenToWorldPoint(w.input.mousePosition());
  if (ParticleSystem* s = Sparkles.Get()) {
    s->gameObject().SetPosition({at.x, at.y, s->gameObject().position().z});
    if (!s->isPlaying()) s->Play();
  }
  if (w.time.time() - lastRub_ >= soundGap)
    if (AudioSource* a = RubSound.Get()) {
      a->Play();
      lastRub_ = w.time.time();
      ++rubs;
    }
}

}  // namespace sb
