// Both jigsaws (JigsawPiece: the mini-game's DragPieces and a machine level's DragJigsawPieces):
// each piece that can be lifted is carried onto its own slot (Placement), with a child's
// unsteady aim; one dropped short glides home and is tried again.
#include <string>

#include "app/autoplay/moves/Moves.h"
#include "minigames/JigsawPiece.h"
#include "platform/physics/Physics2D.h"

namespace sb {

namespace {

class JigsawMoves : public MoveStrategy {
 public:
  const char* name() const override { return "jigsaw"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (JigsawPiece* piece : view.Shown<JigsawPiece>()) {
      GameObject& o = piece->gameObject();
      const GameObject* slot = piece->Placement.Get();
      auto* col = o.GetComponent<Collider2D>();
      if (piece->mainCheck || !slot || !col || !col->enabled() || !view.Reachable(o)) continue;
      Vec3 aim = slot->position() +
                 Vec3{view.rng().Uniform(-0.3f, 0.3f), view.rng().Uniform(-0.3f, 0.3f), 0};
      Move m;
      m.gesture.label = "piece " + o.name;
      m.gesture.progress = true;
      m.gesture.Drag(view.ScreenOf(o), view.WorldToScreen(aim), view.rng().Range(10, 24)).Wait(10);
      out.push_back(std::move(m));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeJigsawMoves() {
  return std::make_unique<JigsawMoves>();
}

}  // namespace sb
