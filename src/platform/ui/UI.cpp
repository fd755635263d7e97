/*
 * Gives the UI components their behaviour: rectangles follow the object's transform, and value
 * changes raise events only when the value really differs.
 */
#include "platform/ui/UI.h"

#include "platform/object/GameObject.h"

namespace sb {

Vec2 RectTransform::anchoredPosition() const {
  return gameObject().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec3 l = gameObject().localPosition();
  gameObject().SetLocalPosition({p.x, p.y, l.z});
}

Rect RectTransform::rect() const {
  Vec2 c = gameObject().position().xy();
  Vec3 s = gameObject().lossyScale();
  // fabs keeps min below max when a parent is mirrored by a negative scale.
  Vec2 half{std::fabs(sizeDelta.x * s.x) * 0.5f, std::fabs(sizeDelta.y * s.y) * 0.5f};
  return {c - half, c + half};
}

void Image::SetNativeSize() {
  if (auto* rt = GetComponent<RectTransform>()) rt->sizeDelta = {128, 128};
}

// Starts at the object itself and goes up to the root; a disabled CanvasGroup blocks nothing.
bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
      return false;
  return true;
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  isOn = on;
  onValueChanged.Invoke();
}

void Scrollbar::SetValue(float v) {
  // Clamped before the comparison, so 1.5 on a bar already at 1 raises no event.
  v = Clamp01(v);
  if (v == value) return;
  value = v;
  onValueChanged.Invoke();
}

}  // namespace sb
