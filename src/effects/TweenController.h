#pragma once
// A configurable animation for decorations, titles, panels and button groups: the scene picks a
// mode and its values, and the animation starts by itself when the object first appears.
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/audio/Audio.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

class TweenController : public Component {
 public:
  enum class MotionType {
    MovementOneWay = 0,
    MovementTwoWay = 1,
    MovementTwoWayWithSequence = 2,
    MovementOneWayColorChange = 3,
    MovementOneWayColorChangeAndScale = 4,
    OnlyButtonsAnimation = 5,
    GetTitleChilds = 6,
  };

  // --- authored in the scene ---
  Vec3 _targetLocation{};  // (0, 0, 0): the object's own position at first activation
  float _moveDuration = 1;
  Ease _moveEase = Ease::Linear;
  Color _targetColor = Color::White();
  float _scaleMultiplier = 3;
  float _colorChangeDuration = 1;
  MotionType _motionType = MotionType::MovementOneWay;
  bool isRotate = false;              // mode 0: spin after 2 s
  bool isScale = false;               // mode 0: breathe without end
  bool isRotatewithoutDelay = false;  // mode 0: pop in, then spin
  float scalemultiplier = 0;          // pulse factor; end scale of each button in mode 5
  float _PopupDelay = 1;
  std::vector<Handle<GameObject>> AnimatableButtons;
  std::string PopUpSFX;  // clip played for every button that pops in
  // Mode 5 on a card that holds the game (its time scale 0): the buttons pop in all the same.
  bool unscaledTime = false;

  void Start() override;

  void OnScale();
  void OnScaleOnce();
  void StartRotationwithoutDelay();
  Sequence MoveWithBothWays();
  Sequence StartRotation();
  Sequence ButtonsAnimation();
  Sequence TweenTitle();
  Sequence Turning_On_Tween_Controller();

  // Read by `dump` and tests.
  Vec3 originalScale() const { return _originalscale; }
  Vec3 scaleTo() const { return _scaleTo; }

 private:
  void PlayPopUp();

  Handle<AudioSource> audiosource;
  Vec3 _originalscale{1, 1, 1};
  Vec3 _scaleTo{};
};

}  // namespace sb
