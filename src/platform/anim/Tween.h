#pragma once
// Module anim: tweens (TweenRunner.h: the runner and sequences; TweenKinds.h: the kinds and their
// factories) and easing curves. Headers include math and object; the kinds' source reaches the
// world and the drawing components they tween.
//
// Tweens: a value of a scene object moving from where it is to a target over time.
//
//   DOMove(gameObject(), {0, -6, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { ... });
//   auto& seq = NewSequence(gameObject());
//   seq.Append(DOScale(obj, 1.2f, 0.3f)).Append(DOScale(obj, 1.0f, 0.3f)).SetLoops(-1);
//
// A tween captures its start value when it starts (after its delay), runs in scaled time unless
// SetUpdate(true), and ends silently (no callback) when its target object is destroyed. Tweens
// step in creation order, so of two tweens on one property the later-started writes last. Keep a
// tween across frames only as a Handle<Tween>: finished tweens are freed.
#include "platform/anim/TweenKinds.h"
#include "platform/anim/TweenRunner.h"
