/*
 * Builds the tweens that move, turn, scale, colour, fade, punch and shake scene objects. Most
 * factories hand a getter and a setter to MakeProp, which creates a PropertyTween in the world's
 * manager and binds it to its target; rotations, punches, shakes, delayed calls and sequences
 * create their own tween classes and bind them the same way. The lambdas hold raw pointers, so
 * they depend on that binding: a tween whose target's life has expired stops before it reads or
 * writes. The manager owns the result, and callers get a reference for further settings.
 */
#include "platform/anim/TweenKinds.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

// ---------------------------------------------------------------------------------------------
// Factories

namespace {
// Not clamped: Back and Elastic eases pass t outside 0 to 1, and the result has to go past the
// target with them.
Vec3 MixV3(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}
float MixF(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}
Color MixC(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
float DistV3(const Vec3& a, const Vec3& b) {
  return Distance(a, b);
}
float DistF(const float& a, const float& b) {
  return std::fabs(b - a);
}

// The target is what the tween lives and dies with, while o supplies the world and is recorded as
// the owning object. A fade on an Image therefore ends with that Image, yet killing by either the
// Image or its object finds it.
template <class V>
PropertyTween<V>& MakeProp(GameObject& o, const Trackable* target,
                           typename PropertyTween<V>::Getter g, typename PropertyTween<V>::Setter s,
                           V to, float d, typename PropertyTween<V>::Mix mix,
                           typename PropertyTween<V>::Measure measure) {
  auto& t = o.world().tweens.Make<PropertyTween<V>>(std::move(g), std::move(s), to, d,
                                                    std::move(mix), std::move(measure));
  t.Bind(o.world(), target, &o);
  return t;
}

// Returns an end angle at most half a turn from the start. From 350 to 10 the remainder is -340,
// which becomes 20, so the result is 370 and the rotation goes forward 20 degrees. The result may
// lie outside 0 to 360.
float ShortestTo(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

// A rotation whose end is settled only at start, because the shortest way depends on the angle the
// object has by then.
class RotateTween : public PropertyTween<Vec3> {
 public:
  RotateTween(Getter g, Setter s, Vec3 end, float d, RotateMode mode)
      : PropertyTween<Vec3>(std::move(g), std::move(s), end, d, MixV3, DistV3), mode_(mode) {}

 protected:
  void OnStart() override {
    // Has to run first: it fills start_ and endAbs_, which the adjustment below reads and
    // rewrites.
    PropertyTween<Vec3>::OnStart();
    // The other mode keeps the end as given, so going from 0 to 720 makes two full turns.
    if (mode_ == RotateMode::Fast)
      endAbs_ = {ShortestTo(start_.x, endAbs_.x), ShortestTo(start_.y, endAbs_.y),
                 ShortestTo(start_.z, endAbs_.z)};
  }

 private:
  RotateMode mode_;
};

// Punch: out to start + punch and back, oscillating `vibrato` times, fading to the start.
class PunchTween : public Tween {
 public:
  // At least one swing is enforced, so a vibrato of zero or less still moves the object.
  PunchTween(GameObject& o, Vec3 punch, float d, int vibrato, float elasticity, bool scale)
      : obj_(&o),
        punch_(punch),
        vibrato_(std::max(1, vibrato)),
        elasticity_(elasticity),
        scale_(scale) {
    duration_ = d;
    // Braking time makes the first swings fast and the last ones slow.
    ease_ = Ease::OutQuad;
  }

 protected:
  // Captured at start rather than at creation, so the punch returns to wherever the object was
  // when its delay ended.
  void OnStart() override { start_ = scale_ ? obj_->localScale() : obj_->localPosition(); }
  void Apply(float p, int) override {
    float t = Clamp01(p);
    // Gives vibrato half waves, alternately along the punch and against it. With vibrato 2 and t =
    // 0.25 the sine is 1 and the fade below is 0.75, so the offset is three quarters of the punch.
    float s = std::sin(t * kPi * static_cast<float>(vibrato_));
    // Scales just the swings against the punch: 0 removes them, 1 keeps them at full size.
    if (s < 0) s *= elasticity_;
    Vec3 v = start_ + punch_ * (s * (1.0f - t));
    if (t >= 1.0f) v = start_;
    if (scale_)
      obj_->SetLocalScale(v);
    else
      obj_->SetLocalPosition(v);
  }

 private:
  GameObject* obj_;
  Vec3 punch_, start_;
  int vibrato_;
  float elasticity_;
  bool scale_;
};

// Shake: random offsets around the start, one per vibrato step, shrinking when fading out.
class ShakeTween : public Tween {
 public:
  ShakeTween(GameObject& o, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut,
             bool rotation)
      : obj_(&o),
        strength_(strength),
        vibrato_(std::max(1, vibrato)),
        randomness_(randomness),
        fadeOut_(fadeOut),
        rotation_(rotation) {
    duration_ = d;
    ease_ = Ease::Linear;
  }

 protected:
  // Draws all the offsets once, so the tween's own loops replay the same path. Apply then only
  // interpolates between them.
  void OnStart() override {
    start_ = rotation_ ? obj_->localEulerAngles() : obj_->localPosition();
    IRandom& rnd = obj_->world().random();
    // One more point than steps. The first and last stay zero, so the shake leaves from the start
    // and comes back to it without a jump.
    points_.assign(static_cast<size_t>(vibrato_) + 1, Vec3{});
    float angle = rnd.Range(0.0f, 360.0f);
    for (int i = 1; i < vibrato_; ++i) {
      // With vibrato 10 and fading on, point 5 keeps half the strength and point 9 a tenth.
      float k = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(vibrato_) : 1.0f;
      // Half a turn plus a random deviation puts successive points on roughly opposite sides,
      // which makes the motion a shake rather than a drift.
      angle += 180.0f + rnd.Range(-randomness_, randomness_);
      float a = angle * kDeg2Rad;
      points_[static_cast<size_t>(i)] = {strength_.x * std::cos(a) * k,
                                         strength_.y * std::sin(a) * k,
                                         strength_.z * std::sin(a) * k};
    }
  }
  void Apply(float p, int) override {
    // Progress measured in steps: with vibrato 10 and p = 0.25 it is 2.5, halfway between points 2
    // and 3.
    float t = Clamp01(p) * static_cast<float>(vibrato_);
    // At full progress the step number equals vibrato_, and reading the point after it would run
    // past the array, so the last segment is kept.
    size_t i = std::min(static_cast<size_t>(t), static_cast<size_t>(vibrato_) - 1);
    float f = t - static_cast<float>(i);
    Vec3 off = points_[i] + (points_[i + 1] - points_[i]) * f;
    // Ends exactly on the captured start, whatever the interpolation left.
    if (p >= 1.0f) off = {};
    if (rotation_)
      obj_->SetLocalEulerAngles(start_ + off);
    else
      obj_->SetLocalPosition(start_ + off);
  }

 private:
  GameObject* obj_;
  Vec3 strength_, start_;
  int vibrato_;
  float randomness_;
  bool fadeOut_, rotation_;
  std::vector<Vec3> points_;
};

// Writes nothing; it exists for the delay and the completion callback that every tween carries.
class NullTween : public Tween {
 protected:
  void Apply(float, int) override {}
};
}  // namespace

// Works on the world position, so a moving parent does not shift the target; DOLocalMove is the
// variant relative to the parent.
PropertyTween<Vec3>& DOMove(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return MakeProp<Vec3>(
      o, &o, [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, to, d, MixV3,
      DistV3);
}
PropertyTween<Vec3>& DOLocalMove(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return MakeProp<Vec3>(
      o, &o, [p] { return p->localPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, to,
      d, MixV3, DistV3);
}
// Shared by the single-axis moves; axis 0 is x, 1 is y and anything else is z.
static PropertyTween<float>& AxisMove(GameObject& o, int axis, bool local, float to, float d) {
  GameObject* p = &o;
  auto get = [p, axis, local] {
    Vec3 v = local ? p->localPosition() : p->position();
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
  };
  auto set = [p, axis, local](const float& x) {
    // Reads the whole vector again at each write and replaces one component, so moves on the other
    // axes can run at the same time without undoing each other.
    Vec3 v = local ? p->localPosition() : p->position();
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
    if (local)
      p->SetLocalPosition(v);
    else
      p->SetPosition(v);
  };
  return MakeProp<float>(o, &o, get, set, to, d, MixF, DistF);
}
PropertyTween<float>& DOMoveX(GameObject& o, float to, float d) {
  return AxisMove(o, 0, false, to, d);
}
PropertyTween<float>& DOMoveY(GameObject& o, float to, float d) {
  return AxisMove(o, 1, false, to, d);
}
PropertyTween<float>& DOMoveZ(GameObject& o, float to, float d) {
  return AxisMove(o, 2, false, to, d);
}
PropertyTween<float>& DOLocalMoveX(GameObject& o, float to, float d) {
  return AxisMove(o, 0, true, to, d);
}
PropertyTween<float>& DOLocalMoveY(GameObject& o, float to, float d) {
  return AxisMove(o, 1, true, to, d);
}

PropertyTween<Vec3>& DOScale(GameObject& o, Vec3 to, float d) {
  GameObject* p = &o;
  return MakeProp<Vec3>(
      o, &o, [p] { return p->localScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, to, d,
      MixV3, DistV3);
}
PropertyTween<Vec3>& DOScale(GameObject& o, float to, float d) {
  return DOScale(o, Vec3{to, to, to}, d);
}
PropertyTween<float>& DOScaleX(GameObject& o, float to, float d) {
  GameObject* p = &o;
  return MakeProp<float>(
      o, &o, [p] { return p->localScale().x; },
      [p](const float& x) {
        // Takes the current scale each time, so a DOScaleY running alongside keeps its effect.
        Vec3 s = p->localScale();
        s.x = x;
        p->SetLocalScale(s);
      },
      to, d, MixF, DistF);
}
PropertyTween<float>& DOScaleY(GameObject& o, float to, float d) {
  GameObject* p = &o;
  return MakeProp<float>(
      o, &o, [p] { return p->localScale().y; },
      [p](const float& y) {
        Vec3 s = p->localScale();
        s.y = y;
        p->SetLocalScale(s);
      },
      to, d, MixF, DistF);
}

PropertyTween<Vec3>& DORotate(GameObject& o, Vec3 euler, float d, RotateMode mode) {
  GameObject* p = &o;
  // Goes round MakeProp because RotateTween takes a mode in place of the mix and measure, so the
  // binding is done by hand below.
  auto& t = o.world().tweens.Make<RotateTween>([p] { return p->eulerAngles(); },
                                               [p](const Vec3& v) { p->SetEulerAngles(v); }, euler,
                                               d, mode);
  t.Bind(o.world(), &o, &o);
  return t;
}
PropertyTween<Vec3>& DOLocalRotate(GameObject& o, Vec3 euler, float d, RotateMode mode) {
  GameObject* p = &o;
  auto& t = o.world().tweens.Make<RotateTween>([p] { return p->localEulerAngles(); },
                                               [p](const Vec3& v) { p->SetLocalEulerAngles(v); },
                                               euler, d, mode);
  t.Bind(o.world(), &o, &o);
  return t;
}

// Travels as a Vec3 to share the vector mix and distance; the setter drops z again. The tween is
// bound to the RectTransform, not just to its object.
PropertyTween<Vec3>& DOAnchorPos(RectTransform& r, Vec2 to, float d) {
  RectTransform* p = &r;
  GameObject& o = r.gameObject();
  return MakeProp<Vec3>(
      o, &r, [p] { return Vec3(p->anchoredPosition()); },
      [p](const Vec3& v) { p->SetAnchoredPosition(v.xy()); }, Vec3(to), d, MixV3, DistV3);
}

// Bound to the component, so the fade also ends when the group alone is destroyed and its object
// lives on.
PropertyTween<float>& DOFade(CanvasGroup& g, float to, float d) {
  CanvasGroup* p = &g;
  return MakeProp<float>(
      g.gameObject(), &g, [p] { return p->alpha; }, [p](const float& a) { p->alpha = a; }, to, d,
      MixF, DistF);
}
PropertyTween<float>& DOFade(Image& i, float to, float d) {
  Image* p = &i;
  return MakeProp<float>(
      i.gameObject(), &i, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, to,
      d, MixF, DistF);
}
PropertyTween<float>& DOFade(SpriteRenderer& s, float to, float d) {
  SpriteRenderer* p = &s;
  return MakeProp<float>(
      s.gameObject(), &s, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, to,
      d, MixF, DistF);
}
PropertyTween<float>& DOFade(Text& t, float to, float d) {
  Text* p = &t;
  return MakeProp<float>(
      t.gameObject(), &t, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, to,
      d, MixF, DistF);
}
// Passes no measure, so the speed-based calculation is skipped and d stays a duration.
PropertyTween<Color>& DOColor(SpriteRenderer& s, Color to, float d) {
  SpriteRenderer* p = &s;
  return MakeProp<Color>(
      s.gameObject(), &s, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, d,
      MixC, nullptr);
}
// Writes all four channels, alpha included, so it competes with a DOFade on the same image.
PropertyTween<Color>& DOColor(Image& i, Color to, float d) {
  Image* p = &i;
  return MakeProp<Color>(
      i.gameObject(), &i, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, d,
      MixC, nullptr);
}
// Tweens materialColor, a separate field from color, so it can run beside a DOColor or DOFade.
PropertyTween<Color>& DOMaterialColor(SpriteRenderer& s, Color to, float d) {
  SpriteRenderer* p = &s;
  return MakeProp<Color>(
      s.gameObject(), &s, [p] { return p->materialColor; },
      [p](const Color& c) { p->materialColor = c; }, to, d, MixC, nullptr);
}
PropertyTween<float>& DOFillAmount(Image& i, float to, float d) {
  Image* p = &i;
  // Clamped on write because an overshooting ease would carry the fill outside 0 to 1.
  return MakeProp<float>(
      i.gameObject(), &i, [p] { return p->fillAmount; },
      [p](const float& f) { p->fillAmount = Clamp01(f); }, to, d, MixF, DistF);
}

// The last constructor argument chooses what is punched: true for the scale, false for the local
// position.
Tween& DOPunchScale(GameObject& o, Vec3 punch, float d, int vibrato, float elasticity) {
  auto& t = o.world().tweens.Make<PunchTween>(o, punch, d, vibrato, elasticity, true);
  t.Bind(o.world(), &o, &o);
  return t;
}
Tween& DOPunchPosition(GameObject& o, Vec3 punch, float d, int vibrato, float elasticity) {
  auto& t = o.world().tweens.Make<PunchTween>(o, punch, d, vibrato, elasticity, false);
  t.Bind(o.world(), &o, &o);
  return t;
}
// The final true makes the shake act on the local Euler angles; DOShakePosition passes false.
Tween& DOShakeRotation(GameObject& o, float d, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut) {
  auto& t = o.world().tweens.Make<ShakeTween>(o, d, strength, vibrato, randomness, fadeOut, true);
  t.Bind(o.world(), &o, &o);
  return t;
}
Tween& DOShakePosition(GameObject& o, float d, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut) {
  auto& t = o.world().tweens.Make<ShakeTween>(o, d, strength, vibrato, randomness, fadeOut, false);
  t.Bind(o.world(), &o, &o);
  return t;
}

PropertyTween<float>& DOVirtualFloat(Component& owner, float from, float to, float d,
                                     std::function<void(float)> onValue) {
  // Held by a shared pointer so that copies of the setter all call the one callback, with whatever
  // state it keeps.
  auto fn = std::make_shared<std::function<void(float)>>(std::move(onValue));
  auto& t = MakeProp<float>(
      owner.gameObject(), &owner, [from] { return from; }, [fn](const float& v) { (*fn)(v); }, to,
      d, MixF, DistF);
  // Fixes the start explicitly, as there is no scene property to read it from.
  t.From(from);
  return t;
}

// The owner is both the bound target and the callback's guard, so the call is dropped when the
// owner is destroyed. Killing the owner's tweens cancels it too, except with complete set, which
// makes the call at once.
Tween& DelayedCall(Component& owner, float delay, std::function<void()> fn) {
  auto& t = owner.world().tweens.Make<NullTween>();
  t.Bind(owner.world(), &owner, &owner.gameObject());
  t.SetDelay(delay).OnComplete(&owner, std::move(fn));
  return t;
}

TweenSequence& NewSequence(GameObject& target) {
  auto& s = target.world().tweens.Make<TweenSequence>();
  s.Bind(target.world(), &target, &target);
  // The sequence turns its eased progress into a time on its timeline, so any other curve would
  // bend the timing of every child. Children still apply their own eases.
  s.SetEase(Ease::Linear);
  return s;
}

// Also reaches tweens bound to the object's components, since those record the object as well.
// Returns how many were killed.
int DOKill(GameObject& o, bool complete) {
  return o.world().tweens.Kill(o, complete);
}
// Matches just the tweens bound to this component and leaves the object's others running.
int DOKill(Component& c, bool complete) {
  return c.world().tweens.Kill(c, complete);
}

}  // namespace sb
