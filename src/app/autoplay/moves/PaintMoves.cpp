// A painting canvas (PelmarMasking) not yet finished: the finger passes along the rows the
// canvas says are still to do, wobbling as a child's does; a canvas that follows an object (the
// cleaning level's sponge) is painted by carrying that object over it. Now and then the child
// also tries the level's wallpaper button (ChangingBG).
#include "app/autoplay/moves/Moves.h"
#include "paint/ChangingBG.h"
#include "paint/PelmarMasking.h"
#include "platform/render/Mesh.h"

namespace sb {

namespace {

class PaintMoves : public MoveStrategy {
 public:
  const char* name() const override { return "painting canvas"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    bool painting = false;
    for (PelmarMasking* canvas : view.Shown<PelmarMasking>()) {
      auto* mesh = canvas->GetComponent<MeshRenderer>();
      std::vector<NextMove> moves;
      canvas->NextMoves(moves);
      if (moves.empty() || !mesh) continue;
      const float radius =
          float(canvas->brushSize) * mesh->bounds().size().x / float(canvas->texWidth);
      if (auto g = GestureFor(view, moves.front(), Urgency::Level, radius * 0.4f, 20)) {
        out.push_back(std::move(*g));
        painting = true;
      }
    }
    if (!painting || !view.rng().Chance(0.15f)) return;
    for (auto& b : view.ButtonsCalling("ChangeBG", "ChangingBG"))
      out.push_back(TapMove(view, *b.object, Urgency::Level, "wallpaper", 20));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakePaintMoves() {
  return std::make_unique<PaintMoves>();
}

}  // namespace sb
