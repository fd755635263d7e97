// Toys of a drag-and-drop level: each toy to its own target (DragToys.myMainObj).
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/DragToys.h"
#include "platform/physics/Physics2D.h"

namespace sb {

namespace {

class ToyMoves : public MoveStrategy {
 public:
  const char* name() const override { return "toys"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (DragToys* toy : view.Shown<DragToys>()) {
      GameObject& o = toy->gameObject();
      auto* col = o.GetComponent<Collider2D>();
      GameObject* target = toy->myMainObj.Get();
      // A placed toy's collider is off; so is one gliding home.
      if (!col || !col->enabled() || !target || !view.Reachable(o)) continue;
      Vec3 aim = target->position() +
                 Vec3{view.rng().Uniform(-0.2f, 0.2f), view.rng().Uniform(-0.2f, 0.2f), 0};
      Move m;
      m.gesture.label = "toy " + o.name;
      m.gesture.progress = true;
      m.gesture.Drag(view.ScreenOf(o), view.WorldToScreen(aim), view.rng().Range(10, 24)).Wait(20);
      out.push_back(std::move(m));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeToyMoves() {
  return std::make_unique<ToyMoves>();
}

}  // namespace sb
