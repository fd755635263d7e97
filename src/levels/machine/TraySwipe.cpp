#include "levels/machine/TraySwipe.h"

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

Vec3 TenthTowards(Vec3 from, Vec3 to) {
  return Lerp(from, to, 0.1f);
}

}  // namespace

void TraySwipe::Update() {
  GameObject& self = gameObject();
  const size_t n = self.childCount();
  // One page has no neighbour to snap between: the spacing would be a division by zero, so a
  // single page simply stays as it is.
  if (n < 2) {
    pos.assign(n, 0.0f);
    return;
  }
  const float d = 1.0f / static_cast<float>(n - 1);
  pos.resize(n);
  for (size_t i = 0; i < n; ++i) pos[i] = d * static_cast<float>(i);

  auto near = [&](size_t i) { return pos[i] - d / 2 < scroll_pos && scroll_pos < pos[i] + d / 2; };

  Scrollbar* bar = nullptr;
  if (GameObject* s = scrollbar.Get()) bar = s->GetComponent<Scrollbar>();
  if (world().input.GetMouseButton(0)) {
    if (bar) scroll_pos = bar->value;
  } else if (bar) {
    for (size_t i = 0; i < n; ++i)
      if (near(i)) bar->SetValue(bar->value + (pos[i] - bar->value) * 0.1f);
  }

  for (size_t i = 0; i < n; ++i) {
    if (!near(i)) continue;
    GameObject* page = self.GetChild(i);
    page->SetLocalScale(TenthTowards(page->localScale(), {3, 3, 1}));
    for (size_t j = 0; j + 1 < n; ++j)
      page->SetLocalScale(TenthTowards(page->localScale(), {0.7f, 0.7f, 0.7f}));
  }
}

}  // namespace sb
