#pragma once
// One pop-up panel that rises and fades in with its buttons popping in one by one, and sinks
// and fades out again.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/UI.h"

namespace sb {

class PopUpsTweenEffect : public Component {
 public:
  static inline Handle<PopUpsTweenEffect> instance;

  float fadetime = 0.5f;
  std::vector<Handle<CanvasGroup>> canvasgroup;
  std::vector<Handle<RectTransform>> panelRects;
  std::vector<Handle<GameObject>> Btns;

  void Start() override;
  void PanelFadeIn();
  void PanelFadeOut();
  Sequence ButtonsPopIn();
};

}  // namespace sb
