/*
 * Turns the calls on a source into requests to the world's audio service and keeps the source's
 * own playing flag, which follows the calls even when no service exists.
 */
#include "platform/audio/Audio.h"

#include "platform/scene/World.h"

namespace sb {

void AudioSource::Play() {
  playing_ = true;
  if (auto* a = world().services.audio) a->Play(*this);
}

void AudioSource::PlayOneShot(const std::string& c) {
  if (auto* a = world().services.audio) a->PlayOneShot(*this, c);
}

void AudioSource::Speak(const std::string& line) {
  // A muted source or an empty line returns before the flag changes, so an earlier playing state
  // stays as it was.
  if (mute || line.empty()) return;
  playing_ = true;
  if (auto* a = world().services.audio) a->Speak(*this, line, world().lines().language().code);
}

void AudioSource::Pause() {
  playing_ = false;
  if (auto* a = world().services.audio) a->Pause(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  if (auto* a = world().services.audio) a->Stop(*this);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
  if (auto* a = world().services.audio) a->Forget(*this);
}

void SetGlobalVolume(World& w, float v) {
  // Clamped before it is passed on, so 1.5 arrives as 1.
  if (auto* a = w.services.audio) a->SetGlobalVolume(Clamp01(v));
}

float GlobalVolume(const World& w) {
  return w.services.audio ? w.services.audio->GlobalVolume() : 1.0f;
}

}  // namespace sb
