#pragma once
// Registry of the gameplay scene's result, pause and loading panels, so the level controller
// can slide them by name.
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"
#include "platform/ui/UI.h"

namespace sb {

class PopUpsTweening : public Component {
 public:
  static inline Instance<PopUpsTweening> instance;

  Handle<RectTransform> LevelCompletePanel;
  Handle<RectTransform> LevelFailPanel;
  Handle<RectTransform> TimeOverPanel;
  Handle<RectTransform> PausePanel;
  Handle<RectTransform> LevelCompletewithPuzzle;
  Handle<RectTransform> LevelCompletewithCollecObj;
  Handle<RectTransform> LevelCompletewithCatchObj;
  Handle<RectTransform> Loading;
  Handle<RectTransform> GameCompletePanel;

  void Start() override;
};

}  // namespace sb
