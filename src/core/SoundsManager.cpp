/*
 * Keeps one audio service alive across scenes and turns the stored Music, Sound and Vibration
 * values into playback, global volume and switch positions. Awake settles which instance stays,
 * Start writes the first defaults and applies them, and OnSceneLoaded changes which track
 * MusicSource refers to. The Behaviour methods go from settings to switches, the Controller
 * methods from switches to settings. Music is gated by its own setting in OnMusicSource, while
 * Sound works through the global volume, which the music track is set to ignore.
 */
#include "core/SoundsManager.h"

#include "core/MenuBackdrop.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

void SetToggle(const Handle<Toggle>& t, bool on) {
  // Showing the stored choice is not a change of mind: no handler runs.
  if (Toggle* toggle = t.Get()) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void SoundsManager::Awake() {
  // Only a live service of this same world counts (tests run several worlds in one process).
  SoundsManager* live = instance.Get();
  if (live && live != this && &live->world() == &world()) {
    // Start and OnSceneLoaded test this flag, so an object on its way out cannot touch settings or
    // music.
    duplicate_ = true;
    world().Destroy(&gameObject());
    return;
  }
  world().DontDestroyOnLoad(&gameObject());
  instance = this;
}

void SoundsManager::Start() {
  if (duplicate_) return;
  const std::string& scene = world().activeSceneName();
  world().log().Info("Start Function   " + scene);
  if (scene == scenes::MainMenu) MusicSource = MainMenuMusic;
  if (scene == scenes::GameplayAlt) MusicSource = GamePlayMusic;
  ExemptMusic();

  ISettings& s = world().settings();
  // FirstTime reads 0 until the defaults have been stored; setting it to 1 keeps later starts from
  // overwriting the player's choices.
  if (s.GetInt(keys::FirstTime) == 0) {
    s.SetInt(keys::Music, 1);
    s.SetInt(keys::Sound, 1);
    s.SetInt(keys::Vibration, 1);
    s.SetInt(keys::FirstTime, 1);
  }
  // These three read the stored values, so they have to come after the defaults and after
  // MusicSource is picked.
  MusicBehaviour();
  SoundBehaviour();
  VibrationBehaviour();
}

void SoundsManager::OnSceneLoaded() {
  if (duplicate_) return;
  const std::string& scene = world().activeSceneName();
  world().log().Info("Start Function   " + scene);
  // A scene matching neither name keeps the previous MusicSource. The picked track is not started
  // here; only the other one is stopped.
  if (scene == scenes::MainMenu) {
    MusicSource = MainMenuMusic;
    if (GamePlayMusic) GamePlayMusic->Stop();
  }
  if (scene == scenes::Gameplay) {
    MusicSource = GamePlayMusic;
    if (MainMenuMusic) MainMenuMusic->Stop();
  }
  ExemptMusic();
}

// Has to run again when MusicSource changes, because the flags sit on the source itself. With
// them, a global volume of 0 from the Sound switch leaves the music audible.
void SoundsManager::ExemptMusic() {
  if (AudioSource* m = MusicSource.Get()) {
    m->ignoreListenerPause = true;
    m->ignoreListenerVolume = true;
  }
}

void SoundsManager::Play_Sound(SoundsLocation Soundss) {
  switch (Soundss) {
    case SoundsLocation::MainMenu:
    case SoundsLocation::GamePlayMusic:
    case SoundsLocation::Resume:
      OnMusicSource(true);
      break;
    case SoundsLocation::Pause:
      OnMusicSource(false);
      break;
    case SoundsLocation::LevelComplete:
      if (LevelComplete_DS) LevelComplete_DS->Play();
      OnMusicSource(false);
      break;
    case SoundsLocation::LevelFail:
      if (LevelFail_DS) LevelFail_DS->Play();
      OnMusicSource(false);
      break;
    case SoundsLocation::ButtonSound:
      if (ButtonSound) ButtonSound->Play();
      break;
    case SoundsLocation::PlayBtnSoun:
      if (PlayButtonSound) PlayButtonSound->Play();
      break;
    default:
      break;
  }
}

// Playing needs the stored value 1, pausing does not: with Music at 0 a call with true still ends
// in Pause, and a call with false pauses whatever is stored.
void SoundsManager::OnMusicSource(bool IsPlay) {
  AudioSource* music = MusicSource.Get();
  if (!music) return;
  int stored = world().settings().GetInt(keys::Music);
  if (stored == 1 && IsPlay)
    music->Play();
  else if (!IsPlay)
    music->Pause();
  if (stored == 0) music->Pause();
}

// A stored value other than 0 or 1 changes neither the track nor the switch.
void SoundsManager::MusicBehaviour() {
  int v = world().settings().GetInt(keys::Music);
  if (v == 1) {
    if (MusicSource) MusicSource->Play();
    SetToggle(MusicToggle, true);
  } else if (v == 0) {
    if (MusicSource) MusicSource->Pause();
    SetToggle(MusicToggle, false);
  }
}

void SoundsManager::SoundBehaviour() {
  int v = world().settings().GetInt(keys::Sound);
  if (v == 1) {
    SetGlobalVolume(world(), 1);
    SetToggle(SoundToggle, true);
  } else if (v == 0) {
    SetGlobalVolume(world(), 0);
    SetToggle(SoundToggle, false);
  }
}

void SoundsManager::VibrationBehaviour() {
  int v = world().settings().GetInt(keys::Vibration);
  if (v == 1)
    SetToggle(VibrationToggle, true);
  else if (v == 0)
    SetToggle(VibrationToggle, false);
}

void SoundsManager::SettingsPanel() {
  if (GameObject* panel = Settings.Get()) panel->SetActive(true);
  if (world().settings().GetInt(keys::Sound) == 1 && ButtonSound) ButtonSound->Play();
}

void SoundsManager::SettingsPanelOk() {
  if (ButtonSound) ButtonSound->Play();
  if (GameObject* panel = Settings.Get()) panel->SetActive(false);
  if (MenuBackdrop* menu = world().context.Find<MenuBackdrop>())
    if (GameObject* black = menu->BlackPanel.Get()) black->SetActive(false);
  if (gameManager* level = gameManager::instance.Get()) level->SettingsClosed();
}

void SoundsManager::MusicController() {
  if (!MusicToggle) return;
  if (MusicToggle->isOn) {
    world().settings().SetInt(keys::Music, 1);
    if (MusicSource) MusicSource->Play();
  } else {
    world().settings().SetInt(keys::Music, 0);
    if (MusicSource) MusicSource->Pause();
  }
}

void SoundsManager::SoundController() {
  if (!SoundToggle) return;
  if (SoundToggle->isOn) {
    SetGlobalVolume(world(), 1);
    world().settings().SetInt(keys::Sound, 1);
  } else {
    SetGlobalVolume(world(), 0);
    world().settings().SetInt(keys::Sound, 0);
  }
}

void SoundsManager::VibrationController() {
  if (!VibrationToggle) return;
  if (VibrationToggle->isOn) {
    // Vibrates directly because PlayVibration reads the stored value, which is not yet 1 here when
    // the switch has just been turned on.
    if (world().services.haptics) world().services.haptics->Vibrate();
    world().settings().SetInt(keys::Vibration, 1);
  } else {
    world().settings().SetInt(keys::Vibration, 0);
  }
}

void SoundsManager::PlayVibration() {
  if (world().settings().GetInt(keys::Vibration) == 1 && world().services.haptics)
    world().services.haptics->Vibrate();
}

}  // namespace sb
