#include "platform/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

// ---------------------------------------------------------------------------------------------
// Tween

void Tween::Bind(World& w, const Trackable* targetId, GameObject* targetObject) {
  world_ = &w;
  targetId_ = targetId;
  if (targetId) {
    targetLife_ = targetId->life();
    hasTarget_ = true;
  }
  targetObject_ = targetObject;
}

Tween& Tween::OnComplete(Component* owner, std::function<void()> fn) {
  onComplete_ = std::move(fn);
  if (owner) {
    completeGuard_ = owner->life();
    hasCompleteGuard_ = true;
  }
  return *this;
}

Tween& Tween::OnUpdate(Component* owner, std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  if (owner) {
    updateGuard_ = owner->life();
    hasUpdateGuard_ = true;
  }
  return *this;
}

bool Tween::TargetGone() const {
  return hasTarget_ && targetLife_.expired();
}

float Tween::TotalDuration() const {
  int loops = loops_ < 0 ? 1 : std::max(1, loops_);
  return duration_ * static_cast<float>(loops);
}

void Tween::Finish() {
  dead_ = true;
  if (onComplete_ && (!hasCompleteGuard_ || !completeGuard_.expired())) {
    auto fn = std::move(onComplete_);
    onComplete_ = nullptr;
    fn();
  }
}

void Tween::Goto(float t, bool fireCallbacks) {
  if (TargetGone()) {
    dead_ = true;
    return;
  }
  const float d = duration_;
  bool finished = false;
  int loop = 0;
  float p = 1;
  if (d <= 1e-6f) {
    loop = loops_ < 0 ? 0 : std::max(0, loops_ - 1);
    finished = loops_ >= 0;
    p = 1;
  } else {
    loop = static_cast<int>(std::floor(t / d));
    float local = t - static_cast<float>(loop) * d;
    // Frame times add up with rounding: within a hair of the end counts as the end.
    if (loops_ >= 0 && t >= d * static_cast<float>(std::max(1, loops_)) - 1e-5f) {
      loop = std::max(1, loops_) - 1;
      local = d;
      finished = true;
    }
    p = std::clamp(local / d, 0.0f, 1.0f);
  }
  completedLoops_ = finished ? std::max(1, loops_) : loop;
  bool backward = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
  float e = Evaluate(ease_, backward ? 1.0f - p : p);
  Apply(e, loop);
  if (fireCallbacks && onUpdate_ && (!hasUpdateGuard_ || !updateGuard_.expired())) onUpdate_();
  if (finished && fireCallbacks)
    Finish();
  else if (finished)
    dead_ = true;
}

bool Tween::Advance(float dt) {
  if (dead_) return false;
  if (TargetGone()) {
    dead_ = true;
    return false;
  }
  if (paused_) return true;
  if (!started_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_ - 1e-6f) return true;
    dt = std::max(0.0f, delayElapsed_ - delay_);
    started_ = true;
    OnStart();
    if (TargetGone()) {
      dead_ = true;
      return false;
    }
  }
  elapsed_ += dt;
  Goto(elapsed_, true);
  return !dead_;
}

void Tween::Kill(bool complete) {
  if (dead_) return;
  if (complete) {
    if (!started_) {
      started_ = true;
      OnStart();
    }
    if (!TargetGone()) {
      bool backward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
      Apply(Evaluate(ease_, backward ? 0.0f : 1.0f), 0);
    }
    Finish();
    return;
  }
  dead_ = true;
}

// ---------------------------------------------------------------------------------------------
// TweenSequence

void TweenSequence::Place(float at, Tween& t) {
  World* w = world_ ? world_ : t.world_;
  std::unique_ptr<Tween> owned = w ? w->tweens.Adopt(t) : nullptr;
  if (!owned) return;
  owned->inSequence_ = true;
  float start = at + owned->delay_;
  owned->delay_ = 0;
  lastStart_ = start;
  duration_ = std::max(duration_, start + owned->TotalDuration());
  items_.push_back({start, std::move(owned), nullptr, {}, false, false});
}

TweenSequence& TweenSequence::Append(Tween& t) {
  Place(duration_, t);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween& t) {
  Place(lastStart_, t);
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween& t) {
  Place(at, t);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float s) {
  lastStart_ = duration_;
  duration_ += std::max(0.0f, s);
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float s) {
  s = std::max(0.0f, s);
  for (auto& it : items_) it.at += s;
  duration_ += s;
  lastStart_ += s;
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(Component* owner, std::function<void()> fn) {
  return InsertCallback(duration_, owner, std::move(fn));
}

TweenSequence& TweenSequence::InsertCallback(float at, Component* owner, std::function<void()> fn) {
  Item it{at, nullptr, std::move(fn), {}, false, owner != nullptr};
  if (owner) it.guard = owner->life();
  items_.push_back(std::move(it));
  duration_ = std::max(duration_, at);
  return *this;
}

void TweenSequence::OnStart() {}

void TweenSequence::ResetStart() {
  Tween::ResetStart();
  for (auto& it : items_) {
    it.fired = false;
    if (it.tween) it.tween->ResetStart();
  }
}

void TweenSequence::Apply(float p, int loop) {
  float t = p * duration_;
  if (loop != lastLoop_) {
    // A new loop: rewind the children, then play forward again.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      it->fired = false;
      if (it->tween && it->tween->started_) {
        it->tween->dead_ = false;
        it->tween->Goto(0, false);
        it->tween->dead_ = false;
      }
    }
    lastLoop_ = loop;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    float local = t - it.at;
    if (local < -1e-6f) continue;
    if (!it.tween) {
      if (!it.fired) {
        it.fired = true;
        if (it.fn && (!it.guarded || !it.guard.expired())) it.fn();
        if (dead_) return;  // the callback killed the sequence
      }
      continue;
    }
    Tween& tw = *it.tween;
    if (tw.dead_) continue;
    if (!tw.started_) {
      tw.started_ = true;
      tw.OnStart();
    }
    tw.Goto(std::min(std::max(local, 0.0f), tw.TotalDuration()), true);
    if (dead_) return;
  }
}

// ---------------------------------------------------------------------------------------------
// TweenManager

TweenManager::~TweenManager() = default;

std::unique_ptr<Tween> TweenManager::Adopt(Tween& t) {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if (it->get() == &t) {
      std::unique_ptr<Tween> owned = std::move(*it);
      if (!stepping_) tweens_.erase(std::next(it).base());
      return owned;
    }
  return nullptr;
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
  stepping_ = true;
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->dead_) continue;
    t->Advance(t->unscaled_ ? unscaledDt : scaledDt);
  }
  stepping_ = false;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->dead_; });
}

int TweenManager::Kill(const Trackable& target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->dead_) continue;
    if (t->targetId_ == &target || t->targetObject_.Get() == &target) {
      t->Kill(complete);
      ++n;
    }
  }
  if (!stepping_)
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->dead_; });
  return n;
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && !t->dead_; }));
}

int TweenManager::TweensOf(const Trackable& target) const {
  int n = 0;
  for (auto& t : tweens_)
    if (t && !t->dead_ && (t->targetId_ == &target || t->targetObject_.Get() == &target)) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Factories

namespace {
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

float ShortestTo(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

class RotateTween : public PropertyTween<Vec3> {
 public:
  RotateTween(Getter g, Setter s, Vec3 end, float d, RotateMode mode)
      : PropertyTween<Vec3>(std::move(g), std::move(s), end, d, MixV3, DistV3), mode_(mode) {}

 protected:
  void OnStart() override {
    PropertyTween<Vec3>::OnStart();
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
  PunchTween(GameObject& o, Vec3 punch, float d, int vibrato, float elasticity, bool scale)
      : obj_(&o),
        punch_(punch),
        vibrato_(std::max(1, vibrato)),
        elasticity_(elasticity),
        scale_(scale) {
    duration_ = d;
    ease_ = Ease::OutQuad;
  }

 protected:
  void OnStart() override { start_ = scale_ ? obj_->localScale() : obj_->localPosition(); }
  void Apply(float p, int) override {
    float t = Clamp01(p);
    float s = std::sin(t * kPi * static_cast<float>(vibrato_));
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
  void OnStart() override {
    start_ = rotation_ ? obj_->localEulerAngles() : obj_->localPosition();
    IRandom& rnd = obj_->world().random();
    points_.assign(static_cast<size_t>(vibrato_) + 1, Vec3{});
    float angle = rnd.Range(0.0f, 360.0f);
    for (int i = 1; i < vibrato_; ++i) {
      float k = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(vibrato_) : 1.0f;
      angle += 180.0f + rnd.Range(-randomness_, randomness_);
      float a = angle * kDeg2Rad;
      points_[static_cast<size_t>(i)] = {strength_.x * std::cos(a) * k,
                                         strength_.y * std::sin(a) * k,
                                         strength_.z * std::sin(a) * k};
    }
  }
  void Apply(float p, int) override {
    float t = Clamp01(p) * static_cast<float>(vibrato_);
    size_t i = std::min(static_cast<size_t>(t), static_cast<size_t>(vibrato_) - 1);
    float f = t - static_cast<float>(i);
    Vec3 off = points_[i] + (points_[i + 1] - points_[i]) * f;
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

class NullTween : public Tween {
 protected:
  void Apply(float, int) override {}
};
}  // namespace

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
static PropertyTween<float>& AxisMove(GameObject& o, int axis, bool local, float to, float d) {
  GameObject* p = &o;
  auto get = [p, axis, local] {
    Vec3 v = local ? p->localPosition() : p->position();
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
  };
  auto set = [p, axis, local](const float& x) {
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

PropertyTween<Vec3>& DOAnchorPos(RectTransform& r, Vec2 to, float d) {
  RectTransform* p = &r;
  GameObject& o = r.gameObject();
  return MakeProp<Vec3>(
      o, &r, [p] { return Vec3(p->anchoredPosition()); },
      [p](const Vec3& v) { p->SetAnchoredPosition(v.xy()); }, Vec3(to), d, MixV3, DistV3);
}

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
PropertyTween<Color>& DOColor(SpriteRenderer& s, Color to, float d) {
  SpriteRenderer* p = &s;
  return MakeProp<Color>(
      s.gameObject(), &s, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, d,
      MixC, nullptr);
}
PropertyTween<Color>& DOColor(Image& i, Color to, float d) {
  Image* p = &i;
  return MakeProp<Color>(
      i.gameObject(), &i, [p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, d,
      MixC, nullptr);
}
PropertyTween<Color>& DOMaterialColor(SpriteRenderer& s, Color to, float d) {
  SpriteRenderer* p = &s;
  return MakeProp<Color>(
      s.gameObject(), &s, [p] { return p->materialColor; },
      [p](const Color& c) { p->materialColor = c; }, to, d, MixC, nullptr);
}
PropertyTween<float>& DOFillAmount(Image& i, float to, float d) {
  Image* p = &i;
  return MakeProp<float>(
      i.gameObject(), &i, [p] { return p->fillAmount; },
      [p](const float& f) { p->fillAmount = Clamp01(f); }, to, d, MixF, DistF);
}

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
  auto fn = std::make_shared<std::function<void(float)>>(std::move(onValue));
  auto& t = MakeProp<float>(
      owner.gameObject(), &owner, [from] { return from; }, [fn](const float& v) { (*fn)(v); }, to,
      d, MixF, DistF);
  t.From(from);
  return t;
}

Tween& DelayedCall(Component& owner, float delay, std::function<void()> fn) {
  auto& t = owner.world().tweens.Make<NullTween>();
  t.Bind(owner.world(), &owner, &owner.gameObject());
  t.SetDelay(delay).OnComplete(&owner, std::move(fn));
  return t;
}

TweenSequence& NewSequence(GameObject& target) {
  auto& s = target.world().tweens.Make<TweenSequence>();
  s.Bind(target.world(), &target, &target);
  s.SetEase(Ease::Linear);
  return s;
}

int DOKill(GameObject& o, bool complete) {
  return o.world().tweens.Kill(o, complete);
}
int DOKill(Component& c, bool complete) {
  return c.world().tweens.Kill(c, complete);
}

}  // namespace sb
