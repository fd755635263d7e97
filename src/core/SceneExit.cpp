/*
 * Begin opens a record of the scene's state, KeepPlace and KeepShown add to it, and
 * ComeBackIfStillHere plays it back once the load is overdue. The Keep calls belong after Begin,
 * which empties both lists, and before the panels move or hide.
 */
#include "core/SceneExit.h"

#include "platform/anim/Tween.h"
#include "platform/object/SetShown.h"
#include "platform/scene/World.h"

namespace sb {

bool SceneExit::Begin(World& w, bool paused) {
  if (leaving_) return false;
  leaving_ = true;
  paused_ = paused;
  timeScale_ = w.time.timeScale;
  places_.clear();
  shown_.clear();
  w.time.timeScale = 1;
  return true;
}

void SceneExit::KeepPlace(const Handle<RectTransform>& panel) {
  if (RectTransform* r = panel.Get()) places_.push_back({panel, r->anchoredPosition()});
}

void SceneExit::KeepShown(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  shown_.push_back({object, o && o->activeSelf()});
}

Sequence SceneExit::ComeBackIfStillHere(World* world, Owner* owner, float after,
                                        Handle<GameObject> loading) {
  co_await WaitSeconds{after};
  co_await NextFrame{};
  co_await NextFrame{};
  SetShown(loading, false);
  for (const Place& p : places_)
    if (RectTransform* r = p.panel.Get()) {
      // A tween still running on the panel would carry it away again after the position is put
      // back.
      DOKill(*r);
      r->SetAnchoredPosition(p.at);
    }
  for (const Shown& s : shown_) SetShown(s.object, s.on);
  // leaving_ is still true during this call, so a Begin made from CameBack returns false.
  owner->CameBack(paused_);
  if (!leaving_) co_return;  // a controller that lets every press through keeps no time scale
  world->time.timeScale = timeScale_;
  leaving_ = false;
}

}  // namespace sb
