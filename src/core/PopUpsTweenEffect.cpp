/*
 * Moves the first listed panel between its place and 1000 units below while fading the first
 * canvas group; an empty list or handle skips that part. PanelFadeIn also starts the coroutine
 * that brings in the buttons, while PanelFadeOut leaves them alone.
 */
#include "core/PopUpsTweenEffect.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

namespace {
constexpr float kBelow = -1000;
}

void PopUpsTweenEffect::Start() {
  instance = this;
}

void PopUpsTweenEffect::PanelFadeIn() {
  CanvasGroup* group = canvasgroup.empty() ? nullptr : canvasgroup[0].Get();
  RectTransform* panel = panelRects.empty() ? nullptr : panelRects[0].Get();
  if (group) group->alpha = 0;
  if (panel) {
    // The start position is set first, since the tween runs from wherever the panel stands.
    panel->gameObject().SetLocalPosition({0, kBelow, 0});
    DOAnchorPos(*panel, {0, 0}, fadetime).SetEase(Ease::OutElastic);
  }
  if (group) DOFade(*group, 1, fadetime);
  StartCoroutine(ButtonsPopIn());
}

Sequence PopUpsTweenEffect::ButtonsPopIn() {
  // Shrunk before the first wait, so that no button shows at full size while the panel rises.
  for (auto& b : Btns)
    if (GameObject* o = b.Get()) o->SetLocalScale({0, 0, 0});
  co_await WaitSeconds{0.4f};
  for (auto& b : Btns) {
    if (GameObject* o = b.Get()) DOScale(*o, 1.0f, fadetime).SetEase(Ease::OutBounce);
    // The third button starts at 0.4 + 2 * 0.3 = 1.0 s; an empty entry still uses up its 0.3 s.
    co_await WaitSeconds{0.3f};
  }
}

void PopUpsTweenEffect::PanelFadeOut() {
  CanvasGroup* group = canvasgroup.empty() ? nullptr : canvasgroup[0].Get();
  RectTransform* panel = panelRects.empty() ? nullptr : panelRects[0].Get();
  if (group) group->alpha = 1;
  if (panel) {
    panel->gameObject().SetLocalPosition({0, 0, 0});
    DOAnchorPos(*panel, {0, kBelow}, fadetime).SetEase(Ease::OutFlash);
  }
  if (group) DOFade(*group, 0, fadetime);
}

}  // namespace sb
