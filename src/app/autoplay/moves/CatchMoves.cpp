// The catch game (CatchItemsManager, SwipeBucket, FallingObject): the finger presses on the
// basket and keeps it under the next item to come down, a few seconds at a time. Items fall
// straight, so where each will be is known ahead; the aim wobbles a little for every item. On
// an attempt meant to be lost the basket goes the other way.
#include <algorithm>
#include <vector>

#include "app/autoplay/moves/Moves.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FallingObject.h"
#include "minigames/SwipeBucket.h"

namespace sb {

namespace {

constexpr int kHoldFrames = 300;  // one press on the basket: five seconds of play
constexpr float kDt = 1.0f / 60.0f;

struct Drop {
  float x, y, speed;
  float YAt(int frame) const { return y - speed * kDt * float(frame); }
};

class CatchMoves : public MoveStrategy {
 public:
  const char* name() const override { return "catch"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    CatchItemsManager* game = CatchItemsManager::instance.Get();
    if (!game || game->isGamePaused) return;
    for (SwipeBucket* basket : view.Shown<SwipeBucket>()) {
      GameObject& b = basket->gameObject();
      if (!view.Reachable(b)) continue;
      const float by = b.position().y;
      std::vector<Drop> drops;
      for (FallingObject* f : view.Shown<FallingObject>()) {
        Vec3 p = f->gameObject().position();
        if (p.y > by - 0.3f) drops.push_back({p.x, p.y, f->fallSpeed});
      }
      Move m;
      m.gesture.label = "basket under the items";
      m.gesture.progress = true;
      m.gesture.steady = true;
      m.presses = &b;
      m.gesture.Press(view.ScreenOf(b));
      float x = b.position().x, wobble = 0;
      const Drop* aimed = nullptr;
      for (int k = 1; k <= kHoldFrames; ++k) {
        // The next item to come down that has not reached the basket yet.
        const Drop* next = nullptr;
        for (const Drop& d : drops)
          if (d.YAt(k) > by - 0.3f && (!next || d.YAt(k) < next->YAt(k))) next = &d;
        if (next != aimed) {
          aimed = next;
          wobble = view.rng().Uniform(-0.5f, 0.5f);
        }
        // An attempt meant to be lost: the basket goes the other way.
        if (next && !view.intent().winLevel)
          x = next->x > 0 ? basket->minX : basket->maxX;
        else if (next)
          x = std::clamp(next->x + wobble, basket->minX, basket->maxX);
        m.gesture.MoveTo(view.WorldToScreen({x, by, 0}));
      }
      m.gesture.Release(view.WorldToScreen({x, by, 0}));
      out.push_back(std::move(m));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeCatchMoves() {
  return std::make_unique<CatchMoves>();
}

}  // namespace sb
