/*
 * Works out whether a burst is playing from its start time on the world clock whenever asked, so
 * nothing has to update it each frame.
 */
#include "platform/render/Effects.h"

#include "platform/scene/World.h"

namespace sb {

void ParticleSystem::Play() {
  ++playCount_;
  startedAt_ = world().time.time();
  stopped_ = false;
}

void ParticleSystem::Stop() {
  stopped_ = true;
}

bool ParticleSystem::isPlaying() const {
  return !stopped_ && startedAt_ >= 0 && world().time.time() - startedAt_ < duration;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

}  // namespace sb
