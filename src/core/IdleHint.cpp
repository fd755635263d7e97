#include "core/IdleHint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/SpokenLine.h"
#include "core/gameManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {
// How soon to look again when no move can be shown (each look costs a UI hit test per move
// tried, so it is rare and tries a few only), and how often a shown hand checks for the scene's
// own hands.
constexpr float kRetrySeconds = 1;
constexpr float kCheckSeconds = 0.25f;
constexpr int kMovesTried = 4;
constexpr float kGlideSeconds = 1.2f, kRestSeconds = 0.5f;
constexpr float kTapSeconds = 0.8f;
constexpr float kRubLegSeconds = 0.35f;
constexpr Vec2 kHalfDesign{Camera::kDesignWidth * 0.5f, Camera::kDesignHeight * 0.5f};

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
}  // namespace

void IdleHint::Start() {
  Hide();
}

// A task waits while the level is live; under a pause or a dialog there is nothing to show.
bool IdleHint::Waiting() const {
  const World& w = world();
  if (w.time.timeScale == 0) return false;
  if (const gameManager* gm = gameManager::instance.Get())
    return gm->IsGameStart && gm->gameStatus == GameStatus::GamePlaying;
  return true;
}

// A finger on the screen (pressing, or holding the basket for a while) is not waiting.
bool IdleHint::Pressed() const {
  const Input& in = world().input;
  return in.GetMouseButtonDown() || in.GetMouseButton() || in.backPressed() ||
         !in.touches().empty();
}

void IdleHint::HideAuthoredHints() {
  std::vector<GameObject*> shown;
  ForEachShownObject(world(), [&](GameObject& o) {
    if (o.tag == kAuthoredHintTag) shown.push_back(&o);
  });
  for (GameObject* o : shown) o->SetActive(false);
}

void IdleHint::Hide() {
  showing = false;
  pointingAt.clear();
  move_ = {};
  if (GameObject* h = Hand.Get()) h->SetActive(false);
}

void IdleHint::Update() {
  if (Pressed() || !Waiting()) {
    if (showing) Hide();
    idle_ = 0;
    return;
  }
  if (showing) {
    // The task moved on without a press (a piece arrived, a timer ran): look again later.
    const GameObject* t = move_.target.Get();
    if (!t || !t->activeInHierarchy()) {
      Hide();
      idle_ = 0;
      return;
    }
    phase_ += world().time.deltaTime();
    sinceCheck_ += world().time.deltaTime();
    if (sinceCheck_ >= kCheckSeconds) {
      sinceCheck_ = 0;
      HideAuthoredHints();
    }
    Animate();
    return;
  }
  idle_ += world().time.deltaTime();
  if (idle_ < idleSeconds) return;
  if (!TryShow()) idle_ = idleSeconds - kRetrySeconds;
}

bool IdleHint::TryShow() {
  const World& w = world();
  std::vector<NextMove> moves;
  CollectNextMoves(w, moves);
  int tried = 0;
  for (NextMove& m : moves) {
    if (tried++ == kMovesTried) break;
    const GameObject* t = m.target.Get();
    if (!t) continue;
    const bool rubbed = m.kind == NextMove::Kind::Rub && !m.carry;
    if (rubbed ? m.path.empty() || w.UIHit(w.camera.WorldToScreenPoint(m.path.front()).xy())
               : !FingerReaches(w, *t, FingerPoint(w, *t)))
      continue;
    move_ = std::move(m);
    break;
  }
  const GameObject* t = move_.target.Get();
  if (!t) return false;
  std::string step = t->Path() + "|" + move_.label;
  hintsInRow = step == lastStep_ ? hintsInRow + 1 : 1;
  lastStep_ = step;
  ++hintsShown;
  showing = true;
  pointingAt = t->Path();
  phase_ = 0;
  HideAuthoredHints();
  if (GameObject* h = Hand.Get()) h->SetActive(true);
  Animate();
  if (hintsInRow >= 3) SpeakStepLine(*t);
  return true;
}

// The fingertip (the top of the hand) touches the edge of what it points at, so the hand never
// hides it; near the bottom of the screen the hand turns over and points down from above.
Vec3 IdleHint::Place(Vec2 point, Rect extent) const {
  const GameObject* h = Hand.Get();
  const auto* rt = h ? h->GetComponent<RectTransform>() : nullptr;
  const float handH = rt ? rt->sizeDelta.y * h->localScale().y : 180;
  const float below = extent.min.y - handH * 0.45f;
  if (below - handH * 0.5f >= 0) return {point.x - kHalfDesign.x, below - kHalfDesign.y, 0};
  return {point.x - kHalfDesign.x, extent.max.y + handH * 0.45f - kHalfDesign.y, 180};
}

void IdleHint::Animate() {
  GameObject* hand = Hand.Get();
  if (!hand) return;
  const World& w = world();
  const GameObject* t = move_.target.Get();
  Vec2 at{};
  Rect extent{};
  const Vec3 parent = hand->parent() ? hand->parent()->position() : Vec3{};
  auto placeAt = [&](Vec2 p, Rect e) {
    Vec3 v = Place(p, e);
    hand->SetLocalPosition({v.x - parent.x, v.y - parent.y, 0});
    hand->SetLocalEulerAngles({0, 0, v.z});
  };
  switch (move_.kind) {
    case NextMove::Kind::Tap: {
      at = FingerPoint(w, *t);
      extent = ScreenExtent(w, *t);
      // A press: the hand bobs up to the object and back.
      const float k = std::fmod(phase_, kTapSeconds) / kTapSeconds;
      const float bob = 25 * std::sin(k * 3.14159265f);
      placeAt(at, {extent.min + Vec2{0, bob}, extent.max - Vec2{0, bob}});
      return;
    }
    case NextMove::Kind::Drag:
    case NextMove::Kind::Slide: {
      const Vec2 from = FingerPoint(w, *t);
      const Vec2 to = w.camera.WorldToScreenPoint(move_.to).xy();
      const Rect e = ScreenExtent(w, *t);
      const Vec2 half = e.size() * 0.5f;
      const float k = std::fmod(phase_, kGlideSeconds + kRestSeconds) / kGlideSeconds;
      at = Lerp(from, to, Smooth(k));
      placeAt(at, {at - half, at + half});
      return;
    }
    case NextMove::Kind::Rub: {
      std::vector<Vec2> pts;
      if (move_.carry) pts.push_back(FingerPoint(w, *t));
      for (Vec3 p : move_.path) pts.push_back(w.camera.WorldToScreenPoint(p).xy());
      if (pts.size() == 1) pts.push_back(pts.front());
      const float legs = float(pts.size() - 1);
      const float k = std::fmod(phase_ / kRubLegSeconds, legs);
      const size_t i = std::min(size_t(k), pts.size() - 2);
      at = Lerp(pts[i], pts[i + 1], k - float(i));
      placeAt(at, {at, at});
      return;
    }
  }
}

// The step's own line is the nearest one up from the object the hand shows; without one, the
// level's.
void IdleHint::SpeakStepLine(const GameObject& target) {
  for (const GameObject* o = &target; o; o = o->parent())
    if (auto* line = o->GetComponent<SpokenLine>()) {
      line->Speak();
      return;
    }
  if (SpokenLine* line = StepLine.Get()) line->Speak();
}

}  // namespace sb
