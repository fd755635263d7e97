#pragma once
// Animates one of the main menu's dialog panels: it rises into place with an elastic bounce and
// fades in, its buttons pop in one after another, and it sinks and fades out again.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class MenuTweening : public Component {
 public:
  static inline Instance<MenuTweening> instance;

  float fadetime = 0.5f;
  // Index 0 rate us, 1 privacy, 2 exit, 3 settings.
  std::vector<Handle<CanvasGroup>> canvasgroup;
  std::vector<Handle<RectTransform>> panelRects;
  std::vector<Handle<GameObject>> RateBtns;
  std::vector<Handle<GameObject>> PrivacyBtns;
  std::vector<Handle<GameObject>> ExitBtns;
  std::vector<Handle<GameObject>> SettingBtns;
  bool isRateUs = false;
  bool isPrivacy = false;
  bool isExit = false;
  bool isSetting = false;

  void Start() override;
  void PanelFadeIn();
  void PanelFadeOut();
  Sequence ButtonsPopIn(std::vector<Handle<GameObject>> buttons);

 private:
  // The dialog this component animates (-1 when no flag is set).
  int SelectedPanel() const;
};

}  // namespace sb
