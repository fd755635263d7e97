// Registers the tween controller and the small animation components for scene files, named messages
// and the automation driver. Each name is the one the scene files write, odd spellings included:
// renaming one here would orphan it there.
#include "effects/BuildingUnlocking.h"
#include "effects/MyButton.h"
#include "effects/SmallTweens.h"
#include "effects/TilteTweening.h"
#include "effects/TweenController.h"
#include "platform/data/Registry.h"

namespace sb {

namespace {

void RegisterTweenController() {
  using M = TweenController::MotionType;
  // The name carries the class prefix because TilteTweening has a MotionType of its own with other
  // numbers: OnlyButtonsAnimation is 5 here and 1 there.
  RegisterEnum<M>("TweenController.MotionType",
                  {{"MovementOneWay", M::MovementOneWay},
                   {"MovementTwoWay", M::MovementTwoWay},
                   {"MovementTwoWayWithSequence", M::MovementTwoWayWithSequence},
                   {"MovementOneWayColorChange", M::MovementOneWayColorChange},
                   {"MovementOneWayColorChangeAndScale", M::MovementOneWayColorChangeAndScale},
                   {"OnlyButtonsAnimation", M::OnlyButtonsAnimation},
                   // "GetTitleChilds": kept as the scene files spell it.
                   {"GetTitleChilds", M::GetTitleChilds}});
  using T = TweenController;
  // The fields are the values a scene sets; audiosource, _originalscale and _scaleTo are left out
  // because Start works them out. The handlers are methods that can be called without arguments.
  // Start has no mode that runs Turning_On_Tween_Controller, so its handler name is what lets a
  // message set it off.
  Register<T>("TweenController")
      .Field("_targetLocation", &T::_targetLocation)
      .Field("_moveDuration", &T::_moveDuration)
      .Field("_moveEase", &T::_moveEase)
      .Field("_targetColor", &T::_targetColor)
      .Field("_scaleMultiplier", &T::_scaleMultiplier)
      .Field("_colorChangeDuration", &T::_colorChangeDuration)
      .Field("_motionType", &T::_motionType)
      .Field("isRotate", &T::isRotate)
      .Field("isScale", &T::isScale)
      .Field("isRotatewithoutDelay", &T::isRotatewithoutDelay)
      .Field("scalemultiplier", &T::scalemultiplier)
      .Field("_PopupDelay", &T::_PopupDelay)
      .Field("AnimatableButtons", &T::AnimatableButtons)
      .Field("PopUpSFX", &T::PopUpSFX)
      .Field("unscaledTime", &T::unscaledTime)
      .Handler("OnScale", &T::OnScale)
      .Handler("OnScaleOnce", &T::OnScaleOnce)
      .Handler("StartRotationwithoutDelay", &T::StartRotationwithoutDelay)
      .Handler("Turning_On_Tween_Controller", &T::Turning_On_Tween_Controller);
}

void RegisterSmallTweens() {
  using M = TilteTweening::MotionType;
  // Just the two modes of this class are listed, and TilteTweening::Start moves the object in
  // MovementOneWay alone.
  RegisterEnum<M>("TilteTweening.MotionType", {{"MovementOneWay", M::MovementOneWay},
                                               {"OnlyButtonsAnimation", M::OnlyButtonsAnimation}});
  // "TilteTweening": kept as the scene files spell it.
  Register<TilteTweening>("TilteTweening")
      .Field("_targetLocation", &TilteTweening::_targetLocation)
      .Field("_moveDuration", &TilteTweening::_moveDuration)
      .Field("_moveEase", &TilteTweening::_moveEase)
      .Field("_motionType", &TilteTweening::_motionType);
  Register<ScaleScript>("ScaleScript")
      .Field("TimeToScale", &ScaleScript::TimeToScale)
      .Field("TargetScale", &ScaleScript::TargetScale)
      .Field("Delay", &ScaleScript::Delay);
  // The panel is no field, since Start points it at the component's own object; a StartRotation
  // message begins the same turn on that object.
  Register<RotatingTween>("RotatingTween").Handler("StartRotation", &RotatingTween::StartRotation);
  // "ObjectsSclaeTweening": kept as the scene files spell it.
  Register<ObjectsSclaeTweening>("ObjectsSclaeTweening")
      .Field("ObjectsToScale", &ObjectsSclaeTweening::ObjectsToScale)
      .Field("TimeToScale", &ObjectsSclaeTweening::TimeToScale);
  // BuildingAnimation has no Start, so the BuildingsAnimation message is the way in. The handler
  // is a Sequence, which spreads its work over time through its waits.
  Register<BuildingAnimation>("BuildingAnimation")
      .Field("scalemultiplier", &BuildingAnimation::scalemultiplier)
      .Field("Buildings", &BuildingAnimation::Buildings)
      .Handler("BuildingsAnimation", &BuildingAnimation::BuildingsAnimation);
  // Start runs the pop-in and hooks Refuse to the button's locked click, so neither is listed as a
  // handler.
  Register<BuildingUnlocking>("BuildingUnlocking")
      .Field("scalemultiplier", &BuildingUnlocking::scalemultiplier)
      .Field("LevelToCheckForUnlocking", &BuildingUnlocking::LevelToCheckForUnlocking)
      .Field("Building", &BuildingUnlocking::Building)
      .Field("LockedSound", &BuildingUnlocking::LockedSound);
  // Registered by name alone, with no fields or handlers, because the class is empty.
  Register<csAnimationPlay>("csAnimationPlay");
  // "PEDestoryTimed": kept as the scene files spell it.
  Register<PEDestoryTimed>("PEDestoryTimed");
  // Start asks for the advertisement to be loaded; showing it waits for a ShowOpenAppAd message.
  Register<OpenAppDemoScript>("OpenAppDemoScript")
      .Handler("ShowOpenAppAd", &OpenAppDemoScript::ShowOpenAppAd);
}

}  // namespace

// Has no guard against a second run; RegisterGameTypes calls it behind its MarkDone check, which
// lets the registrations through once.
void RegisterEffectsTypes() {
  Register<MyButton>("MyButton")
      .Field("targetObject", &MyButton::targetObject)
      .Field("methodName", &MyButton::methodName)
      .Field("parameterInt", &MyButton::parameterInt)
      .Handler("ScaleAnim", &MyButton::ScaleAnim);
  RegisterTweenController();
  RegisterSmallTweens();
}

}  // namespace sb
