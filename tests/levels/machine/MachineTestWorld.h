#pragma once
// A headless world with the pieces of the gameplay scene that machine levels and their code
// tasks talk to: a level controller that is playing, its HUD and hand hints, and the audio
// service's button sound. Sounds are told apart by their clip names.
#include <gtest/gtest.h>

#include <string>

#include "core/SoundsManager.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/audio/Audio.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb::testing {

class MachineTestWorld : public ::testing::Test {
 protected:
  HeadlessGame game;
  gameManager* gm = nullptr;
  GameObject* hud = nullptr;
  GameObject* trayHand = nullptr;
  GameObject* swipeHand = nullptr;
  SoundsManager* sounds = nullptr;

  World& w() { return game.w(); }

  void SetUp() override {
    RegisterGameTypes();
    // Hidden hosts: the controller and the audio service take part only through their fields.
    GameObject& host = Obj("GameManager", false);
    gm = &host.AddComponent<gameManager>();
    gameManager::instance = gm;
    gm->SetStatus(GameStatus::GamePlaying);
    hud = &Obj("HUD");
    trayHand = &Obj("TrayHand", false);
    swipeHand = &Obj("SwipeHand", false);
    gm->hud = hud;
    gm->TrayHandIndication = trayHand;
    gm->SwipeHandIndication = swipeHand;

    GameObject& audioHost = Obj("SoundsManager", false);
    sounds = &audioHost.AddComponent<SoundsManager>();
    sounds->ButtonSound = &Sound("button");
    SoundsManager::instance = sounds;
  }

  GameObject& Obj(const std::string& name, bool shown = true, GameObject* parent = nullptr) {
    GameObject& o = w().CreateObject(name, parent);
    if (!shown) o.SetActive(false);
    return o;
  }
  AudioSource& Sound(const std::string& clip) {
    auto& s = Obj("Sound_" + clip).AddComponent<AudioSource>();
    s.clip = clip;
    return s;
  }
  // A world sprite with a box collider that the finger can hit.
  GameObject& Touchable(const std::string& name, Vec3 at, bool shown = true,
                        GameObject* parent = nullptr) {
    GameObject& o = Obj(name, shown, parent);
    o.SetPosition(at);
    o.AddComponent<SpriteRenderer>().sprite = "shape:circle";
    o.AddComponent<BoxCollider2D>();
    return o;
  }

  // A playing level whose keypad a code task hands over to: the hint at the padlock shows from
  // the start, the keypad and its own hint start hidden.
  struct KeypadLevel {
    GameObject* keypad;
    GameObject* hint;        // the keypad's own
    GameObject* lockedHint;  // the one at the padlock
  };
  KeypadLevel LevelWithKeypad() {
    GameObject& level = Obj("Level", false);
    auto& ls = level.AddComponent<LevelSwipe>();
    GameObject* keypad = &Obj("Keypad", false, &level);
    GameObject* hint = &Obj("KeypadHint", false, keypad);
    keypad->AddComponent<Keypad>().Hint = hint;
    GameObject* lockedHint = &Obj("LockedKeypadHint", false, &level);
    ls.MachineKeypad = keypad;
    ls.KeypadIndication = lockedHint;
    level.SetActive(true);
    return {keypad, hint, lockedHint};
  }

  int Played(const std::string& clip) const { return game.svc.recorder.Count("audio.play", clip); }
  int Pulses() const { return game.svc.recorder.Count("haptics.pulse", "0.4 0"); }
  void Vibration(int v) { game.svc.settings.SetInt("Vibration", v); }
  Vec2 Screen(const GameObject& o) const { return game.WorldToScreen(o.position()); }
  static float ScaleOf(const GameObject& o) { return o.localScale().x; }
};

}  // namespace sb::testing
