#pragma once
// The game's one audio and vibration service. It survives scene loads as a single instance,
// picks the music for the scene, applies the stored music / sound / vibration choices and owns
// the settings panel with its three switches.
#include "core/SoundsLocation.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class SoundsManager : public Component {
 public:
  static inline Instance<SoundsManager> instance;

  Handle<GameObject> Settings;  // the settings panel
  Handle<AudioSource> MainMenuMusic;
  Handle<AudioSource> GamePlayMusic;
  Handle<AudioSource> MusicSource;  // the track treated as the music in this scene
  Handle<AudioSource> ButtonSound;
  Handle<AudioSource> PlayButtonSound;
  Handle<AudioSource> Poppingsound;
  Handle<AudioSource> LevelComplete_DS;
  Handle<AudioSource> LevelFail_DS;
  Handle<Toggle> MusicToggle;
  Handle<Toggle> SoundToggle;
  Handle<Toggle> VibrationToggle;

  void Awake() override;
  void Start() override;
  void OnSceneLoaded() override;

  void Play_Sound(SoundsLocation Soundss);
  void OnMusicSource(bool IsPlay);
  void MusicBehaviour();
  void SoundBehaviour();
  void VibrationBehaviour();
  void SettingsPanel();
  void SettingsPanelOk();
  void MusicController();
  void SoundController();
  void VibrationController();
  void PlayVibration();

  // Scene bindings can only pass numbers: slot by its value.
  void Play_SoundSlot(int slot) { Play_Sound(static_cast<SoundsLocation>(slot)); }

 private:
  void ExemptMusic();
  bool duplicate_ = false;
};

}  // namespace sb
