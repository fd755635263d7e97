#pragma once
// What the bot sees of the scene in front of it, read from the live objects and their
// components: what is shown, what a press would reach, which buttons call which handler.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/BotRandom.h"
#include "platform/math/Math.h"
#include "platform/object/Event.h"
#include "platform/object/GameObject.h"

namespace sb {

class HeadlessGame;
class World;
class Button;
class MyButton;

// What the route asks of the scene in front of the bot.
struct Intent {
  std::string scene;     // where to head from the menu ("04Gameplay" or a mini-game scene)
  int level = -1;        // the level index wanted in the level selection, -1 for any
  bool winLevel = true;  // false: this attempt is to be lost (a wrong answer, the clock, the
                         // catch game's items let fall)
  enum class AfterWin { Next, Retry, Menu } afterWin = AfterWin::Next;
  bool takeMiniGameOffer = false;
  bool viaMap = false;  // start the level from its shop on the level map, not the play button
};

// Per-visit memory the moves may keep (reset whenever a scene loads).
struct VisitMemory {
  bool wrongAnswerGiven = false;
  bool miniGameWon = false;   // a mini-game's strategy saw its win pop-up
  bool miniGameLost = false;  // ... or its failure pop-up
  // The album and the parents' corner: how far the tour of their buttons has got, and what the
  // corner's switches showed on entry (so that they are left as they were).
  int tourStep = 0;
  std::vector<int> tourStart;
  std::vector<int> pagesSeen;
  // Content the bot saw but cannot play on purpose (path: why), for the stuck report.
  std::vector<std::string> unreadable;
  void Unreadable(const std::string& what) {
    for (const auto& u : unreadable)
      if (u == what) return;
    unreadable.push_back(what);
  }
};

class BotView {
 public:
  BotView(HeadlessGame& game, BotRandom& rng, const Intent& intent, VisitMemory& memory)
      : game_(game), rng_(rng), intent_(intent), memory_(memory) {}

  World& world() const;
  BotRandom& rng() const { return rng_; }
  const Intent& intent() const { return intent_; }
  VisitMemory& memory() const { return memory_; }
  bool SceneExists(std::string_view scene) const;

  // Components of type T on shown objects, enabled, in hierarchy order.
  template <class T>
  std::vector<T*> Shown() const {
    std::vector<T*> out;
    ForEachShown([&](GameObject& o) {
      for (auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) out.push_back(t);
    });
    return out;
  }

  Vec2 ScreenOf(const GameObject& o) const;
  Vec2 WorldToScreen(Vec3 p) const;
  // A press at the object's centre would land on it (for UI: on it or one of its children; for
  // scene objects: on its collider, with no UI in front).
  bool Reachable(const GameObject& o) const;
  static bool OnScreen(Vec2 screen);
  bool ReachableAt(const GameObject& o, Vec2 screen) const;

  struct Bound {
    GameObject* object;
    const Binding* binding;
  };
  // Shown, interactable, reachable buttons whose click calls `handler` (of `component` when it
  // is not empty).
  std::vector<Bound> ButtonsCalling(std::string_view handler,
                                    std::string_view component = {}) const;
  // Shown, reachable scene objects whose MyButton sends `method`.
  std::vector<MyButton*> SceneButtonsSending(std::string_view method) const;
  // Every shown button and draggable piece with what a press on it would reach, for reports.
  nlohmann::json Pressables() const;
  // The first binding of a button's click, or nullptr.
  static const Binding* FirstBinding(const GameObject& o);

 private:
  void ForEachShown(const std::function<void(GameObject&)>& fn) const;

  HeadlessGame& game_;
  BotRandom& rng_;
  const Intent& intent_;
  VisitMemory& memory_;
};

}  // namespace sb
