// A painting canvas (PelmarMasking) not yet finished: the finger scribbles over it in zig-zag
// rows about a brush apart, wobbling as a child's does; a canvas that follows an object (the
// cleaning level's sponge) is painted by carrying that object over it. Now and then the child
// also tries the level's wallpaper button (ChangingBG).
#include <algorithm>
#include <vector>

#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/DragObjects.h"
#include "paint/ChangingBG.h"
#include "paint/PelmarMasking.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

// The object a following canvas paints under, when a press can pick it up now.
const GameObject* Carried(const BotView& view, const PelmarMasking& canvas) {
  const GameObject* o = canvas.objectToFollow.Get();
  if (!o || !o->activeInHierarchy()) return nullptr;
  auto* drag = o->GetComponent<DragObjects>();
  auto* col = o->GetComponent<Collider2D>();
  if (!drag || !drag->enabled() || !col || !col->enabled() || !view.Reachable(*o)) return nullptr;
  return o;
}

// Screen points of a zig-zag over `box`, rows `step` apart, each corner off by up to `wobble`;
// points a press would not paint at (UI in front) are left out.
std::vector<Vec2> ZigZag(const BotView& view, Rect box, float step, float wobble) {
  std::vector<Vec2> points;
  const float inset = step * 0.3f;
  bool leftFirst = view.rng().Chance(0.5f);
  for (float y = box.min.y + view.rng().Uniform(0.2f, 0.6f) * step; y < box.max.y;
       y += step * view.rng().Uniform(0.85f, 1.0f)) {
    for (int side = 0; side < 2; ++side) {
      const bool left = (side == 0) == leftFirst;
      Vec3 p{left ? box.min.x + inset : box.max.x - inset, y, 0};
      p.x += view.rng().Uniform(-wobble, wobble);
      p.y += view.rng().Uniform(-wobble, wobble);
      Vec2 s = view.WorldToScreen(p);
      if (!view.world().UIHit(s)) points.push_back(s);
    }
    leftFirst = !leftFirst;
  }
  return points;
}

class PaintMoves : public MoveStrategy {
 public:
  const char* name() const override { return "painting canvas"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    bool painting = false;
    for (PelmarMasking* canvas : view.Shown<PelmarMasking>()) {
      auto* mesh = canvas->GetComponent<MeshRenderer>();
      if (canvas->completed || canvas->stopTouch || !mesh || canvas->texWidth <= 0) continue;
      const Rect box = mesh->bounds();
      const float radius = float(canvas->brushSize) * box.size().x / float(canvas->texWidth);
      std::vector<Vec2> points = ZigZag(view, box, radius * 1.5f, radius * 0.4f);
      if (points.empty()) continue;
      Move m;
      m.gesture.progress = true;
      if (canvas->isFollowObject) {
        const GameObject* carried = Carried(view, *canvas);
        if (!carried) continue;
        points.insert(points.begin(), view.ScreenOf(*carried));
        m.gesture.label = "wipe with " + carried->name;
      } else {
        m.gesture.label = canvas->IsRemove ? "wipe" : "rub";
      }
      m.gesture.Path(points, 5).Wait(20);
      out.push_back(std::move(m));
      painting = true;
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
