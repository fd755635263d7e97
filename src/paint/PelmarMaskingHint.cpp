// Where the canvas still waits for the finger: the picture is cut into cells about a brush and
// a half wide, a cell is still to do while any of its sample pixels differs from what the brush
// would leave there, and the rub passes along each row of cells from the first such cell to the
// last, row after row.
#include <algorithm>

#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"

namespace sb {

namespace {
constexpr int kSamples = 3;  // per cell and axis
}

void PelmarMasking::NextMoves(std::vector<NextMove>& out) const {
  const MeshRenderer* mesh = GetComponent<MeshRenderer>();
  if (completed || stopTouch || !mesh || texWidth <= 0 || texHeight <= 0 ||
      pixels.size() < size_t(texWidth) * size_t(texHeight) * 4)
    return;
  NextMove m;
  m.kind = NextMove::Kind::Rub;
  if (isFollowObject) {
    const GameObject* carried = objectToFollow.Get();
    if (!carried || !TakesPresses(*carried)) return;
    m.target = Handle<GameObject>(const_cast<GameObject*>(carried));
    m.carry = true;
    m.label = "wipe with " + carried->name;
  } else {
    m.target = Handle<GameObject>(&const_cast<GameObject&>(gameObject()));
    m.label = IsRemove ? "wipe" : "rub";
  }
  const int cell = std::max(4, brushSize * 3 / 2);
  const Rect box = mesh->bounds();
  auto toWorld = [&](float px, float py) {
    return Vec3{box.min.x + box.size().x * px / float(texWidth),
                box.min.y + box.size().y * py / float(texHeight), 0};
  };
  auto toDo = [&](int x, int y) {
    const size_t a = (size_t(y) * size_t(texWidth) + size_t(x)) * 4 + 3;
    return pixels[a] != TargetAlpha(a);
  };
  bool leftFirst = true;
  for (int y0 = 0; y0 < texHeight; y0 += cell) {
    int first = -1, last = -1;
    for (int x0 = 0; x0 < texWidth; x0 += cell) {
      bool any = false;
      for (int sy = 0; sy < kSamples && !any; ++sy)
        for (int sx = 0; sx < kSamples && !any; ++sx)
          any = toDo(std::min(texWidth - 1, x0 + (2 * sx + 1) * cell / (2 * kSamples)),
                     std::min(texHeight - 1, y0 + (2 * sy + 1) * cell / (2 * kSamples)));
      if (!any) continue;
      if (first < 0) first = x0;
      last = x0;
    }
    if (first < 0) continue;
    const float cy = float(std::min(texHeight - 1, y0 + cell / 2));
    Vec3 a = toWorld(float(first + cell / 2), cy), b = toWorld(float(last + cell / 2), cy);
    if (!leftFirst) std::swap(a, b);
    m.path.push_back(a);
    m.path.push_back(b);
    leftFirst = !leftFirst;
  }
  if (!m.path.empty()) out.push_back(std::move(m));
}

}  // namespace sb
