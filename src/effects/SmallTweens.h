#pragma once
// Small pop, bounce and turn animations that run once when their object first appears.
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

// Grows (or shrinks) the object to a scale after a delay, with a bounce.
class ScaleScript : public Component {
 public:
  float TimeToScale = 1;
  Vec3 TargetScale{1, 1, 1};
  float Delay = 0;

  void Start() override;
  Sequence ActivateScalEffect();
};

// Turns its panel for as long as it lives.
class RotatingTween : public Component {
 public:
  void Start() override;
  void StartRotation();

 private:
  Handle<GameObject> panel;
};

// Pops the first three listed objects in, one after the other.
class ObjectsSclaeTweening : public Component {
 public:
  std::vector<Handle<GameObject>> ObjectsToScale;
  float TimeToScale = 1;  // kept for the scenes; the pop always takes 1 s

  void Start() override;

 private:
  void ScaleFrom(size_t i);
};

// Holds a pop-in of a list of buildings that nothing starts on its own.
class BuildingAnimation : public Component {
 public:
  float scalemultiplier = 1;
  std::vector<Handle<GameObject>> Buildings;

  Sequence BuildingsAnimation();
};

// Markers the scenes carry with no behaviour of their own.
class csAnimationPlay : public Component {};
class PEDestoryTimed : public Component {};

// Asks the advertising service to have an app-open advertisement ready.
class OpenAppDemoScript : public Component {
 public:
  void Start() override;
  void ShowOpenAppAd();
};

}  // namespace sb
