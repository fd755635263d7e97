/*
 * Finds a task's next moves and works out where a finger would make them. The walks go down the
 * object tree and stop at the first hidden object, so whatever they reach is shown;
 * CollectNextMoves asks the sources met on the way. The screen helpers then turn a target into a
 * point and an extent, and FingerReaches tests whether a press at a point would get through to it.
 */
#include "core/NextMove.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {
// Presses on scene objects skip this layer (the engine's ignore-raycast layer).
constexpr uint32_t kPressMask = ~(1u << 2);
constexpr Vec2 kHalfDesign{Camera::kDesignWidth * 0.5f, Camera::kDesignHeight * 0.5f};

// An object counts as under itself, and a null start gives false.
bool IsUnder(const GameObject* o, const GameObject& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

bool OnCanvas(const GameObject& o) {
  return o.GetComponent<RectTransform>() && o.GetComponentInParent<Canvas>();
}
}  // namespace

NextMove TapOn(const GameObject& o, std::string label) {
  NextMove m;
  // The handle wants a mutable object; the maker itself changes nothing on it.
  m.target = Handle<GameObject>(const_cast<GameObject*>(&o));
  m.label = std::move(label);
  return m;
}

NextMove DragTo(const GameObject& o, Vec3 to, std::string label) {
  NextMove m = TapOn(o, std::move(label));
  m.kind = NextMove::Kind::Drag;
  m.to = to;
  return m;
}

bool TakesPresses(const GameObject& o) {
  auto* c = o.GetComponent<Collider2D>();
  return o.activeInHierarchy() && c && c->enabled();
}

namespace {
void WalkButtons(GameObject& o, std::string_view handler, std::string_view component,
                 const std::function<void(GameObject&, const Binding&)>& fn) {
  // Testing the object's own flag is enough, because the recursion has already passed its parents
  // and the caller checks those above the root.
  if (!o.activeSelf() || o.destroyPending()) return;
  if (auto* b = o.GetComponent<Button>(); b && b->enabled() && b->IsInteractable())
    for (const Binding& bind : b->onClick.bindings)
      if (bind.handler == handler && (component.empty() || bind.component == component)) {
        fn(o, bind);
        // A button that binds the handler twice is reported once, with the first matching binding.
        break;
      }
  for (auto& ch : o.children()) WalkButtons(*ch, handler, component, fn);
}
}  // namespace

void ForEachButtonCalling(const GameObject& root, std::string_view handler,
                          std::string_view component,
                          const std::function<void(GameObject&, const Binding&)>& fn) {
  if (!root.activeInHierarchy()) return;
  WalkButtons(const_cast<GameObject&>(root), handler, component, fn);
}

namespace {
void WalkShown(GameObject& o, const std::function<void(GameObject&)>& fn) {
  if (!o.activeSelf() || o.destroyPending() || o.isTemplate()) return;
  fn(o);
  for (auto& ch : o.children()) WalkShown(*ch, fn);
}
}  // namespace

void ForEachShownObject(const World& w, const std::function<void(GameObject&)>& fn) {
  for (auto& r : w.roots()) WalkShown(*r, fn);
}

void CollectNextMoves(const World& w, std::vector<NextMove>& out) {
  ForEachShownObject(w, [&](GameObject& o) {
    // NextMoveSource is not a Component, so a cross-cast finds the components that also implement
    // it.
    for (auto& c : o.components())
      if (auto* s = dynamic_cast<const NextMoveSource*>(c.get()); s && c->enabled())
        s->NextMoves(out);
  });
}

Vec2 FingerPoint(const World& w, const GameObject& o) {
  // Canvas positions are measured from the middle of the design area, so (0, 0) becomes its centre
  // in bottom-left coordinates.
  if (OnCanvas(o)) return o.position().xy() + kHalfDesign;
  return w.camera.WorldToScreenPoint(o.position()).xy();
}

Rect ScreenExtent(const World& w, const GameObject& o) {
  if (OnCanvas(o)) {
    auto* rt = o.GetComponent<RectTransform>();
    Vec3 s = o.lossyScale();
    // A rect 200 wide at a world scale of 0.5 gives a half width of 200 * 0.5 * 0.5 = 50.
    Vec2 half{rt->sizeDelta.x * 0.5f * s.x, rt->sizeDelta.y * 0.5f * s.y};
    Vec2 c = FingerPoint(w, o);
    return {c - half, c + half};
  }
  if (auto* col = o.GetComponent<Collider2D>()) {
    Rect b = col->bounds();
    Vec2 a = w.camera.WorldToScreenPoint({b.min.x, b.min.y, 0}).xy();
    Vec2 z = w.camera.WorldToScreenPoint({b.max.x, b.max.y, 0}).xy();
    return {a, z};
  }
  Vec2 c = FingerPoint(w, o);
  return {c, c};
}

bool FingerReaches(const World& w, const GameObject& o, Vec2 screen) {
  GameObject* ui = w.UIHit(screen);
  // With no UI under the point `ui` is null and the answer is false.
  if (o.GetComponent<RectTransform>()) return IsUnder(ui, o);
  if (ui) return false;
  Vec3 p = w.camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  Collider2D* hit = w.physics.OverlapPoint(p.xy(), kPressMask);
  // The collider must sit on the object itself: a hit on a child or on another object overlapping
  // it does not count.
  return hit && &hit->gameObject() == &o;
}

}  // namespace sb
