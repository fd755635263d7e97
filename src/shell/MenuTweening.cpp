/*
 * Slides and fades the dialog picked by four flags, so a flag has to be set before either fade is
 * called; with none set, both calls do nothing. One index picks the canvas group, the rect and the
 * button list alike. Fading in also starts a coroutine that pops the buttons in one by one.
 */
#include "shell/MenuTweening.h"

#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb {

namespace {
constexpr float kOffScreen = -1000;
}

void MenuTweening::Start() {
  instance = this;
}

// The order of the tests is a priority: with isPrivacy and isSetting both true the result is 1,
// and the settings panel is not animated.
int MenuTweening::SelectedPanel() const {
  if (isRateUs) return 0;
  if (isPrivacy) return 1;
  if (isExit) return 2;
  if (isSetting) return 3;
  return -1;
}

void MenuTweening::PanelFadeIn() {
  const int k = SelectedPanel();
  if (k < 0) return;
  const auto i = static_cast<size_t>(k);
  if (i < canvasgroup.size())
    if (CanvasGroup* g = canvasgroup[i].Get()) {
      g->alpha = 0;
      DOFade(*g, 1, fadetime);
    }
  if (i < panelRects.size())
    if (RectTransform* r = panelRects[i].Get()) {
      r->gameObject().SetLocalPosition({0, kOffScreen, 0});
      DOAnchorPos(*r, {0, 0}, fadetime).SetEase(Ease::OutElastic);
    }
  // Has to stay in the order of the numbers SelectedPanel returns, since it is indexed without a
  // bounds check.
  static constexpr std::vector<Handle<GameObject>> MenuTweening::*kLists[] = {
      &MenuTweening::RateBtns, &MenuTweening::PrivacyBtns, &MenuTweening::ExitBtns,
      &MenuTweening::SettingBtns};
  StartCoroutine(ButtonsPopIn(this->*kLists[i]));
}

void MenuTweening::PanelFadeOut() {
  const int k = SelectedPanel();
  if (k < 0) return;
  const auto i = static_cast<size_t>(k);
  if (i < canvasgroup.size())
    if (CanvasGroup* g = canvasgroup[i].Get()) {
      g->alpha = 1;
      DOFade(*g, 0, fadetime);
    }
  if (i < panelRects.size())
    if (RectTransform* r = panelRects[i].Get()) {
      r->gameObject().SetLocalPosition({0, 0, 0});
      DOAnchorPos(*r, {0, kOffScreen}, fadetime).SetEase(Ease::OutFlash);
    }
}

Sequence MenuTweening::ButtonsPopIn(std::vector<Handle<GameObject>> buttons) {
  for (auto& b : buttons)
    if (GameObject* o = b.Get()) o->SetLocalScale({0, 0, 0});
  // The buttons are already at scale zero during this wait. With the steps below they start at
  // about 0.4, 0.7 and 1.0 s; an empty handle still takes its 0.3 s.
  co_await WaitSeconds{0.4f};
  for (auto& b : buttons) {
    if (GameObject* o = b.Get()) DOScale(*o, 1.0f, fadetime).SetEase(Ease::OutBounce);
    co_await WaitSeconds{0.3f};
  }
}

}  // namespace sb
