#pragma once
// Leaving a scene through the loading transition, and coming back when the load fails.
//
// A successful load ends the scene, and with it the controller and these sequences, at the end
// of the frame of the load. A controller still running two frames after its load was due means
// the scene could not be loaded: the engine has logged why, and the child gets back what they
// pressed on (with the game as it was behind it) instead of a loading panel for ever.
//
// The controller keeps one as a member and starts the way out on itself:
//   if (!exit_.Begin(world(), isGamePaused)) return;   // one way out per visit
//   isGamePaused = false;
//   exit_.Leave(*this, LoadingWait(scene, 5), 5, Loading);
// and puts back its own state in CameBack.
#include <type_traits>
#include <utility>
#include <vector>

#include "core/LoadingTransition.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/ui/UI.h"

namespace sb {

class World;

class SceneExit {
 public:
  // The controller's own part of coming back (its pause, its buttons); `wasPaused` is the pause
  // Begin kept.
  class Owner {
   public:
    virtual void CameBack(bool /*wasPaused*/) {}

   protected:
    ~Owner() = default;
  };

  // One way out per visit: false while a leave is under way, since a second press while the
  // loading panel comes up would start a second transition (two loads, two sets of
  // advertisements). Keeps the controller's pause and the time scale to put back, and lets the
  // transition run at normal speed.
  bool Begin(World& w, bool paused);
  bool leaving() const { return leaving_; }

  // Put back as they are now when the load fails: a panel the transition slides away, an object
  // the controller hides while it leaves.
  void KeepPlace(const Handle<RectTransform>& panel);
  void KeepShown(const Handle<GameObject>& object);

  // Starts `transition` (the controller's loading wait of `timeToLoad` seconds) and the way back
  // on the controller.
  template <class C>
  void Leave(C& owner, Sequence transition, float timeToLoad, Handle<GameObject> loading) {
    static_assert(std::is_base_of_v<Component, C> && std::is_base_of_v<Owner, C>);
    owner.StartCoroutine(std::move(transition));
    owner.StartCoroutine(
        ComeBackIfStillHere(&owner.world(), &owner, kLoadingFirstWait + timeToLoad, loading));
  }

 private:
  Sequence ComeBackIfStillHere(World* world, Owner* owner, float after, Handle<GameObject> loading);

  struct Place {
    Handle<RectTransform> panel;
    Vec2 at;
  };
  struct Shown {
    Handle<GameObject> object;
    bool on = false;
  };
  bool leaving_ = false;
  bool paused_ = false;
  float timeScale_ = 1;
  std::vector<Place> places_;
  std::vector<Shown> shown_;
};

}  // namespace sb
