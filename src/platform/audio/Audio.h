#pragma once
// Module audio: audio-source components and the sound bank's clip names. Headers include object;
// playback goes through the services' audio output.
//
// Audio sources. Playback goes to the audio service; without one, sources stay silent.
#include <string>

#include "platform/object/Component.h"

namespace sb {

class AudioSource : public Component {
 public:
  std::string clip;  // a clip name of the sound bank ("click", "pop", "music_menu"...)
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  bool ignoreListenerVolume = false;  // exempt from the global volume
  bool ignoreListenerPause = false;   // exempt from a global pause

  void Play();
  void PlayOneShot(const std::string& c);
  void Speak(const std::string& line);  // read the line aloud, in the run's language
  void Pause();
  void UnPause() { Play(); }
  void Stop();
  bool isPlaying() const { return playing_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool playing_ = false;
};

// The global volume that every source not exempt from it obeys.
void SetGlobalVolume(World& w, float v);
float GlobalVolume(const World& w);

}  // namespace sb
