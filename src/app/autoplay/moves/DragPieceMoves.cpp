// Food pieces, the lid and the pieces of the matching and placing tasks: a DragObjects piece is
// carried to a live target that takes its tag (a lunch-box slot's CollisionDetection, a
// FruitPieceDetection or an ItemDetection), with a child's unsteady aim.
#include <string>

#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/questions/FruitPieceDetection.h"
#include "levels/questions/ItemDetection.h"
#include "platform/physics/Physics2D.h"

namespace sb {

namespace {

bool ColliderOn(const Component& c) {
  auto* col = c.GetComponent<Collider2D>();
  return col && col->enabled();
}

// The centre of a live target that takes pieces tagged `tag`, or nullptr.
const GameObject* TargetFor(const BotView& view, const std::string& tag) {
  for (CollisionDetection* slot : view.Shown<CollisionDetection>())
    if (!slot->placed() && slot->gameObject().tag == tag && ColliderOn(*slot))
      return &slot->gameObject();
  for (FruitPieceDetection* t : view.Shown<FruitPieceDetection>())
    if (t->TagToCompare == tag && ColliderOn(*t)) return &t->gameObject();
  for (ItemDetection* t : view.Shown<ItemDetection>())
    if (t->TagToCompare == tag && ColliderOn(*t)) return &t->gameObject();
  return nullptr;
}

class DragPieceMoves : public MoveStrategy {
 public:
  const char* name() const override { return "drag pieces"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (DragObjects* piece : view.Shown<DragObjects>()) {
      GameObject& o = piece->gameObject();
      if (piece->mainCheck || !ColliderOn(*piece)) continue;
      const GameObject* target = TargetFor(view, o.tag);
      if (!target || !view.Reachable(o)) continue;
      Vec3 aim = target->position() +
                 Vec3{view.rng().Uniform(-0.25f, 0.25f), view.rng().Uniform(-0.25f, 0.25f), 0};
      Move m;
      m.urgency = Urgency::Level;
      m.gesture.label = "carry " + o.tag;
      m.gesture.progress = true;
      m.gesture.Drag(view.ScreenOf(o), view.WorldToScreen(aim), view.rng().Range(10, 24)).Wait(8);
      out.push_back(std::move(m));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeDragPieceMoves() {
  return std::make_unique<DragPieceMoves>();
}

}  // namespace sb
