/*
 * Checks the sound service across scene loads: the choices it stores and applies, the toggles on
 * its settings card, what each sound slot plays and which music a scene name selects. Settings are
 * written before Open, because the service reads them as its first scene starts. LoadNext then
 * changes scenes in the running world, where the first service object lives on and later ones must
 * give way to it. Results are read from the stored settings, the audio sources and the recorded
 * service events.
 */
#include "GameplayFixture.h"
#include "core/Haptics.h"
#include "platform/scene/SceneCatalogue.h"

namespace sb::test {
namespace {

class AudioService : public GameplayTest {
 protected:
  // The card's switches pop in one after another; one still at scale 0 takes no press.
  static constexpr float kPopIn = 1.2f;
  // The ASSERT leaves only this helper, not the test that called it: a failed load is reported,
  // but the test body still runs on.
  void Open(const char* scene) {
    ASSERT_TRUE(g.Load(scene));
    g.Frames(1);
  }
  void LoadNext(const char* scene) {
    ASSERT_TRUE(g.w().LoadScene(scene));
    g.Frames(2);
  }
  SoundsManager& sm() { return *SoundsManager::instance.Get(); }
  Toggle& ToggleAt(const char* name) {
    return *g.Find(std::string("SoundsManager/SettingsPanel/Card/") + name)->GetComponent<Toggle>();
  }
  // Goes through a real press, so the toggle's own handler does the storing. The panel is left
  // open afterwards, and a second call runs SettingsPanel again with it still up.
  void TapToggle(const char* name) {
    sm().SettingsPanel();
    g.Seconds(kPopIn);
    Press(std::string("SoundsManager/SettingsPanel/Card/") + name);
  }
  // The catalogue with the gameplay scene under the level selection's spelling.
  void UseLevelSelectionSpelling() {
    // Call this before Open. Clearing first removes the usual gameplay entry, and both names lead
    // to the same scene file, so only the spelling of the name can affect the music.
    g.w().catalogue().Clear();
    g.w().catalogue().Add({"02MainMenu", "scenes/Other.json"});
    g.w().catalogue().Add({"04GamePlay", "scenes/Other.json"});
  }
  // Looks at root objects only. One already marked for destruction may still be in the list, so it
  // is left out of the count.
  int ServiceObjects() {
    int n = 0;
    for (auto& r : g.w().roots()) n += r->GetComponent<SoundsManager>() && !r->destroyPending();
    return n;
  }
};

TEST_F(AudioService, FirstRunWritesTheDefaultsAndPlaysTheMusic) {
  Open("02MainMenu");
  // FirstTime is written along with the choices and marks the first run as done.
  for (const char* key : {"Music", "Sound", "Vibration", "FirstTime"})
    EXPECT_EQ(Stored(key), 1) << key;
  EXPECT_EQ(sm().MusicSource.Get(), sm().MainMenuMusic.Get());
  EXPECT_TRUE(sm().MainMenuMusic->isPlaying());
  // These two flags exempt the music from the listener, so turning the sound off through the
  // global volume does not silence it.
  EXPECT_TRUE(sm().MainMenuMusic->ignoreListenerVolume);
  EXPECT_TRUE(sm().MainMenuMusic->ignoreListenerPause);
  EXPECT_TRUE(ToggleAt("Music").isOn && ToggleAt("Sound").isOn && ToggleAt("Vibration").isOn);
  EXPECT_FLOAT_EQ(g.svc.audio.GlobalVolume(), 1);
  // The log line's text, its three spaces included, is the game's own.
  EXPECT_TRUE(g.svc.log.Contains("Start Function   02MainMenu"));
}

TEST_F(AudioService, StoredChoicesAreApplied) {
  // Without this the start would count as a first run and write 1 over the three zeros below.
  g.svc.settings.SetInt("FirstTime", 1);
  g.svc.settings.SetInt("Music", 0);
  g.svc.settings.SetInt("Sound", 0);
  g.svc.settings.SetInt("Vibration", 0);
  Open("02MainMenu");
  EXPECT_FALSE(sm().MainMenuMusic->isPlaying());
  EXPECT_FALSE(ToggleAt("Music").isOn);
  EXPECT_FALSE(ToggleAt("Sound").isOn);
  EXPECT_FALSE(ToggleAt("Vibration").isOn);
  EXPECT_FLOAT_EQ(g.svc.audio.GlobalVolume(), 0);
  EXPECT_EQ(Count("haptics.vibrate"), 0);  // showing a choice is not making one
}

TEST_F(AudioService, OddStoredValuesChangeNothing) {
  // 7 is neither on nor off. The music is not started, the toggle and the global volume keep the
  // state they had, and the stored 7 is not corrected to a valid value.
  for (const char* key : {"Music", "Sound", "Vibration"}) g.svc.settings.SetInt(key, 7);
  g.svc.settings.SetInt("FirstTime", 1);
  Open("02MainMenu");
  EXPECT_FALSE(sm().MainMenuMusic->isPlaying());
  EXPECT_EQ(Stored("Music"), 7);
  EXPECT_TRUE(ToggleAt("Music").isOn);  // left as authored
  EXPECT_FLOAT_EQ(g.svc.audio.GlobalVolume(), 1);
}

TEST_F(AudioService, TogglesStoreTheirChoice) {
  Open("02MainMenu");
  TapToggle("Music");
  EXPECT_EQ(Stored("Music"), 0);
  EXPECT_FALSE(sm().MusicSource->isPlaying());
  TapToggle("Music");
  EXPECT_EQ(Stored("Music"), 1);
  EXPECT_TRUE(sm().MusicSource->isPlaying());

  // Sound works through the global volume rather than by stopping sources, which is why the music
  // has to opt out of it.
  TapToggle("Sound");
  EXPECT_EQ(Stored("Sound"), 0);
  EXPECT_FLOAT_EQ(g.svc.audio.GlobalVolume(), 0);
  EXPECT_TRUE(sm().MusicSource->isPlaying());  // the music keeps its own level
  EXPECT_TRUE(sm().MusicSource->ignoreListenerVolume);

  TapToggle("Vibration");
  EXPECT_EQ(Stored("Vibration"), 0);
  EXPECT_EQ(Count("haptics.vibrate"), 0);
  TapToggle("Vibration");
  EXPECT_EQ(Stored("Vibration"), 1);
  EXPECT_EQ(Count("haptics.vibrate"), 1);  // a taste of the new choice
}

TEST_F(AudioService, SoundOffSilencesTheClicksButNotTheMusic) {
  g.svc.settings.SetInt("FirstTime", 1);
  g.svc.settings.SetInt("Music", 1);
  g.svc.settings.SetInt("Sound", 0);
  Open("02MainMenu");
  int clicks = Count("audio.play", "click");
  sm().SettingsPanel();  // opening the panel clicks only with the sound on
  EXPECT_EQ(Count("audio.play", "click"), clicks);
  EXPECT_FLOAT_EQ(g.svc.audio.GlobalVolume(), 0);
  // The click source does follow the global volume, so at 0 it would be silent even if something
  // played it.
  EXPECT_FALSE(sm().ButtonSound->ignoreListenerVolume);
  EXPECT_TRUE(sm().MusicSource->ignoreListenerVolume);
  EXPECT_TRUE(sm().MusicSource->isPlaying());
}

TEST_F(AudioService, SoundSlots) {
  Open("02MainMenu");
  AudioSource& music = *sm().MusicSource;
  struct Case {
    SoundsLocation slot;
    const char* clipPlayed;  // "" for none
    bool musicAfter;
  };
  // The order of the cases matters, since each starts from the music state the one before left.
  // LevelComplete, LevelFail and Pause stop the music, and the slot after each must start it
  // again. GamePlayMusic plays music_menu here because the main menu's source is still the current
  // one.
  for (Case c :
       {Case{SoundsLocation::LevelComplete, "complete", false},
        Case{SoundsLocation::Resume, "music_menu", true},
        Case{SoundsLocation::LevelFail, "fail", false},
        Case{SoundsLocation::MainMenu, "music_menu", true}, Case{SoundsLocation::Pause, "", false},
        Case{SoundsLocation::GamePlayMusic, "music_menu", true},
        Case{SoundsLocation::ButtonSound, "click", true},
        Case{SoundsLocation::PlayBtnSoun, "whoosh", true}, Case{SoundsLocation::pickup, "", true},
        Case{SoundsLocation::N_P_BtnSoun, "", true}}) {
    // Only events recorded after this point are searched, so an earlier clip cannot pass for this
    // slot's. With several plays the last one counts, and with none the string stays empty.
    size_t before = g.svc.recorder.events.size();
    sm().Play_Sound(c.slot);
    std::string played;
    for (size_t i = before; i < g.svc.recorder.events.size(); ++i)
      if (g.svc.recorder.events[i].kind == "audio.play") played = g.svc.recorder.events[i].detail;
    EXPECT_EQ(played, c.clipPlayed) << static_cast<int>(c.slot);
    EXPECT_EQ(music.isPlaying(), c.musicAfter) << static_cast<int>(c.slot);
  }
  // The last case left the music playing, so with Music stored as 0 this slot has to stop it, not
  // merely decline to start it.
  g.svc.settings.SetInt("Music", 0);
  sm().Play_Sound(SoundsLocation::GamePlayMusic);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioService, MusicFollowsTheSceneNameAsEachStepSpellsIt) {
  // Gameplay first, in the catalogue's spelling: the scene-loaded step picks its music.
  Open("04Gameplay");
  EXPECT_EQ(sm().MusicSource.Get(), sm().GamePlayMusic.Get());
  EXPECT_TRUE(sm().GamePlayMusic->isPlaying());
  LoadNext("02MainMenu");
  EXPECT_EQ(sm().MusicSource.Get(), sm().MainMenuMusic.Get());
  EXPECT_FALSE(sm().GamePlayMusic->isPlaying());
  LoadNext("04Gameplay");
  EXPECT_EQ(sm().MusicSource.Get(), sm().GamePlayMusic.Get());
  EXPECT_GE(Count("audio.stop", "music_menu"), 1);
}

// As the first scene, the capital P spelling is matched by the step that runs when the service is
// activated.
TEST_F(AudioService, LevelSelectionSpellingPicksTheMusicAtFirstActivation) {
  UseLevelSelectionSpelling();
  Open("04GamePlay");
  EXPECT_EQ(sm().MusicSource.Get(), sm().GamePlayMusic.Get());
}

// The same name arriving as a second scene meets only the scene-loaded step, which does not know
// this spelling, so the menu music stays current.
TEST_F(AudioService, LevelSelectionSpellingIsNotTheSceneLoadedOne) {
  UseLevelSelectionSpelling();
  Open("02MainMenu");
  LoadNext("04GamePlay");
  EXPECT_EQ(sm().MusicSource.Get(), sm().MainMenuMusic.Get());
}

TEST_F(AudioService, MiniGameKeepsThePreviousMusicPlaying) {
  Open("02MainMenu");
  LoadNext("05Puzzle");
  EXPECT_EQ(sm().MusicSource.Get(), sm().MainMenuMusic.Get());
  EXPECT_TRUE(sm().MainMenuMusic->isPlaying());
  // Playing at the end could also mean stopped and restarted; the zero counts rule that out.
  EXPECT_EQ(Count("audio.stop", "music_menu"), 0);
  EXPECT_EQ(Count("audio.pause", "music_menu"), 0);
}

TEST_F(AudioService, LaterServiceObjectsDestroyThemselves) {
  Open("02MainMenu");
  SoundsManager* first = &sm();
  TapToggle("Vibration");  // switched off in the first scene
  LoadNext("04Gameplay");
  LoadNext("05Puzzle");
  EXPECT_EQ(SoundsManager::instance.Get(), first);
  EXPECT_EQ(ServiceObjects(), 1);
  // Had a later service object applied the defaults again, the toggle and the stored value would
  // be back at 1.
  EXPECT_FALSE(first->VibrationToggle->isOn);
  // The log line's text, its three spaces included, is the game's own.
  EXPECT_EQ(g.svc.log.Count("Start Function   04Gameplay"), 1);
  EXPECT_EQ(Stored("Vibration"), 0);
}

TEST_F(AudioService, EmphasisPulseFollowsTheVibrationChoice) {
  Open("02MainMenu");
  // Each pair is the stored value and the pulses expected. Only exactly 1 allows a pulse, so 2
  // gives none. The recorder is cleared on each pass to keep the counts separate.
  for (auto [stored, pulses] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}}) {
    g.svc.recorder.Clear();
    g.svc.settings.SetInt("Vibration", stored);
    PlayEmphasisPulse(g.w());
    EXPECT_EQ(Count("haptics.pulse"), pulses) << stored;
  }
  g.svc.recorder.Clear();
  g.svc.settings.SetInt("Vibration", 1);
  PlayEmphasisPulse(g.w());
  ASSERT_EQ(g.svc.recorder.events.size(), 1u);
  EXPECT_NE(g.svc.recorder.events[0].detail.find("0.4"), std::string::npos);

  // The services are declared before the world that uses them, so they are destroyed after it.
  HeadlessServices quiet;
  quiet.withHaptics = false;
  quiet.settings.SetInt("Vibration", 1);
  World w(quiet.services());
  PlayEmphasisPulse(w);  // no haptics service: nothing to do, nothing to crash
  EXPECT_EQ(quiet.recorder.Count("haptics.pulse"), 0);
}

}  // namespace
}  // namespace sb::test
