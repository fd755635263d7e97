#pragma once
// One pop-up panel that rises and fades in with its buttons popping in one by one, and sinks
// and fades out again.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class PopUpsTweenEffect : public Component {
 public:
  static inline Instance<PopUpsTweenEffect> instance;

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
