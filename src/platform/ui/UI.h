#pragma once
// Module ui: canvases, rect transforms, images, labels, buttons, toggles, scrollbars, input routing
// to UI and the parental gate. Headers include math, object and services.
//
// The UI layer. An object with a Canvas is a UI root: everything below it is placed in design
// pixels (1080x1920, origin at the screen centre, y up) and drawn over the world, canvases in
// order of `sortingOrder`, each in hierarchy order. An element's anchored position is its local
// position; its rectangle is `sizeDelta` around it, scaled through its parents.
#include <string>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Handle.h"

namespace sb {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

class RectTransform : public Component {
 public:
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Rectangle in canvas pixels.
  Rect rect() const;
};

// Opacity of a panel and everything below it; can also make a panel ignore the pointer.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Image : public Component {
 public:
  std::string sprite;  // emoji or shape, as for sprites
  Color color = Color::White();
  float fillAmount = 1;  // horizontal fill from the left
  bool raycastTarget = true;
  bool preserveAspect = false;
  void SetNativeSize();  // size the rectangle to the sprite's own size
};

class Text : public Component {
 public:
  std::string text;
  Color color = Color::Black();
  int fontSize = 64;
  std::string alignment = "center";  // left, center, right
  bool raycastTarget = false;
};

// Buttons, toggles and scrollbars: the things a press selects.
class Selectable : public Component {
 public:
  bool interactable = true;
  bool IsInteractable() const;  // its own flag and every CanvasGroup above it
};

class Button : public Selectable {
 public:
  Event onClick;
  // A press and release on the button while it is not interactable: a locked thing may still
  // answer the finger (a wobble, a sound) instead of seeming broken.
  Event onLockedClick;
  void Click();  // as if pressed and released
};

class Toggle : public Selectable {
 public:
  bool isOn = true;
  Event onValueChanged;
  void SetIsOn(bool on);  // raises onValueChanged when it changes
  void SetIsOnWithoutNotify(bool on) { isOn = on; }
};

class Scrollbar : public Selectable {
 public:
  float value = 0;  // 0..1
  bool vertical = false;
  Event onValueChanged;
  void SetValue(float v);
};

}  // namespace sb
