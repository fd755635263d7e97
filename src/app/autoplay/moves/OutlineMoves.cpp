// Pieces fitted onto an outline (DragHandling.correctForm): carried there and let go.
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/DragHandling.h"

namespace sb {

namespace {

class OutlineMoves : public MoveStrategy {
 public:
  const char* name() const override { return "outlines"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (DragHandling* piece : view.Shown<DragHandling>()) {
      GameObject& o = piece->gameObject();
      GameObject* form = piece->correctForm.Get();
      if (!form || !view.Reachable(o)) continue;
      Vec3 d = form->position() - o.position();
      if (d.x * d.x + d.y * d.y < 0.01f) continue;  // already in place
      Vec3 aim = form->position() +
                 Vec3{view.rng().Uniform(-0.2f, 0.2f), view.rng().Uniform(-0.2f, 0.2f), 0};
      Move m;
      m.gesture.label = "fit " + o.name;
      m.gesture.progress = true;
      m.gesture.Drag(view.ScreenOf(o), view.WorldToScreen(aim), view.rng().Range(10, 24)).Wait(10);
      out.push_back(std::move(m));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeOutlineMoves() {
  return std::make_unique<OutlineMoves>();
}

}  // namespace sb
