/*
 * Answers questions about the running scene by walking its live objects afresh on each call; no
 * result is cached here. ForEachShown supplies the shared filter for what counts as shown. A press
 * is judged by turning the object into a screen point, refusing points outside the design frame,
 * then asking FingerReaches about the rest. The pointers handed back refer to objects the scene
 * owns, so use them before the game runs on.
 */
#include "app/autoplay/BotView.h"

#include "core/NextMove.h"
#include "effects/MyButton.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/DragToys.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {
// Presses on scene objects skip this layer (the engine's ignore-raycast layer).
constexpr uint32_t kPressMask = ~(1u << 2);
}  // namespace

World& BotView::world() const {
  return game_.w();
}

bool BotView::SceneExists(std::string_view scene) const {
  return world().catalogue().IndexOf(std::string(scene)).has_value();
}

void BotView::ForEachShown(const std::function<void(GameObject&)>& fn) const {
  world().ForEachObject([&](GameObject& o) {
    // An object can still be active while its destruction is pending; without the second test it
    // would be offered as a target.
    if (o.activeInHierarchy() && !o.destroyPending()) fn(o);
  });
}

Vec2 BotView::ScreenOf(const GameObject& o) const {
  return game_.ScreenPointOf(o);
}

Vec2 BotView::WorldToScreen(Vec3 p) const {
  return game_.WorldToScreen(p);
}

// Both edges count as on screen, so x equal to kDesignWidth passes.
bool BotView::OnScreen(Vec2 screen) {
  return screen.x >= 0 && screen.y >= 0 && screen.x <= float(Camera::kDesignWidth) &&
         screen.y <= float(Camera::kDesignHeight);
}

bool BotView::ReachableAt(const GameObject& o, Vec2 screen) const {
  // A child presses only what it can see: nothing beyond the screen's edge.
  return OnScreen(screen) && FingerReaches(world(), o, screen);
}

bool BotView::Reachable(const GameObject& o) const {
  return ReachableAt(o, ScreenOf(o));
}

// The pointer leads into the button's own list and goes stale when that entry does.
const Binding* BotView::FirstBinding(const GameObject& o) {
  auto* b = o.GetComponent<Button>();
  return b && !b->onClick.bindings.empty() ? &b->onClick.bindings.front() : nullptr;
}

std::vector<BotView::Bound> BotView::ButtonsCalling(std::string_view handler,
                                                    std::string_view component) const {
  std::vector<Bound> out;
  ForEachShown([&](GameObject& o) {
    auto* b = o.GetComponent<Button>();
    if (!b || !b->enabled() || !b->IsInteractable()) return;
    for (const Binding& bind : b->onClick.bindings) {
      if (bind.handler != handler || (!component.empty() && bind.component != component)) continue;
      if (Reachable(o)) out.push_back({&o, &bind});
      // Leaves the lambda for this object, reachable or not, so a button with two matching
      // bindings is listed once at most, with the first of them.
      return;
    }
  });
  return out;
}

std::vector<MyButton*> BotView::SceneButtonsSending(std::string_view method) const {
  std::vector<MyButton*> out;
  for (MyButton* b : Shown<MyButton>())
    if (b->methodName == method && Reachable(b->gameObject())) out.push_back(b);
  return out;
}

}  // namespace sb

namespace sb {

// Unlike the searches above, this keeps locked and unreachable objects and says what state they
// are in, since a report on a stuck bot needs them.
nlohmann::json BotView::Pressables() const {
  nlohmann::json list = nlohmann::json::array();
  ForEachShown([&](GameObject& o) {
    std::string what;
    // The first matching component names the object: one with both a Button and a MyButton is
    // reported as a button.
    if (auto* b = o.GetComponent<Button>()) {
      const Binding* bind = FirstBinding(o);
      what = "button " + (bind ? bind->handler : std::string("(no handler)"));
      if (!b->IsInteractable()) what += " (locked)";
    } else if (auto* m = o.GetComponent<MyButton>()) {
      what = "scene button " + m->methodName;
      if (auto* c = o.GetComponent<Collider2D>(); !c || !c->enabled()) what += " (no collider)";
    } else if (auto* d = o.GetComponent<DragObjects>()) {
      what = "piece " + o.tag;
      if (d->mainCheck) what += " (locked)";
      if (d->returningHome()) what += " (returning)";
      if (auto* c = o.GetComponent<Collider2D>(); !c || !c->enabled()) what += " (no collider)";
    } else if (o.GetComponent<DragToys>()) {
      what = "toy";
    } else {
      // Skips this object alone; the walk goes on.
      return;
    }
    Vec3 p = o.position();
    nlohmann::json entry = {
        {"path", o.Path()}, {"what", what}, {"position", {p.x, p.y}}, {"reachable", Reachable(o)}};
    if (!entry["reachable"].get<bool>()) {
      // What a press there lands on instead.
      Vec2 at = ScreenOf(o);
      if (!OnScreen(at)) {
        entry["covered_by"] = "off screen";
      } else if (GameObject* ui = world().UIHit(at)) {
        // UI is asked before physics because it lies in front of scene objects.
        entry["covered_by"] = ui->Path();
      } else {
        Vec3 wp = world().camera.ScreenToWorldPoint({at.x, at.y, 0});
        // The mask is 0xFFFFFFFB, all layer bits but bit 2. When nothing is hit, the entry has no
        // covered_by.
        if (Collider2D* hit = world().physics.OverlapPoint(wp.xy(), kPressMask))
          entry["covered_by"] = hit->gameObject().Path();
      }
    }
    list.push_back(std::move(entry));
  });
  return list;
}

}  // namespace sb
