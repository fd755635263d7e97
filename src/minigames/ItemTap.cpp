/*
 * Turns a press on an item into a find or a refusal. The item's tag is matched against the hunt's
 * kKinds table; a match reports to the manager and shrinks the item away, while a distractor
 * wobbles and can be tapped again. The istapped flag makes each item count once, and NextMoves
 * uses the same table to offer finds that are still wanted.
 */
#include "minigames/ItemTap.h"

#include <cmath>

#include "core/Haptics.h"
#include "minigames/FindObjectsManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kShrinkStart = 0.7f;
constexpr float kShrinkTime = 1.0f;
// A wrong thing bounces where a child can see it: a wobble that starts at 15 degrees and dies
// away over a second, three swings a second, and a little hop in size.
constexpr float kWobbleTime = 1.0f;
constexpr float kWobbleDegrees = 15.0f;
constexpr float kWobbleSwings = 3.0f;
constexpr float kHop = 0.15f;

void PlayIf(const Handle<AudioSource>& s) {
  if (AudioSource* a = s.Get()) a->Play();
}
void PlayIf(const Handle<ParticleSystem>& p) {
  if (ParticleSystem* ps = p.Get()) ps->Play();
}
}  // namespace

void ItemTap::OnMouseDown() {
  FindObjectsManager* manager = FindObjectsManager::instance.Get();
  if (!manager || manager->isGamePaused) return;
  GameObject& item = gameObject();

  for (const auto& kind : FindObjectsManager::kKinds) {
    // A counted item skips every row, and its tag is not "Misc" either, so further taps on it do
    // nothing.
    if (istapped || !item.CompareTag(kind.tag)) continue;
    (manager->*kind.collect)();
    PlayIf(ParticlesToPlay);
    PlayIf(CompletionSound);
    istapped = true;
    // Two tweens in a row: one second down to 0.7, then one second to nothing. The item is not
    // destroyed, so istapped has to keep it from counting again during the shrink.
    DOScale(item, kShrinkStart, kShrinkTime).SetEase(Ease::Linear).OnComplete(this, [this] {
      DOScale(gameObject(), 0.0f, kShrinkTime).SetEase(Ease::OutBounce);
    });
    PlayEmphasisPulse(world());
    return;
  }

  if (item.CompareTag(kMiscTag)) {
    // A quick second tap would otherwise start from a half-finished hop. The reset assumes that
    // distractors are authored upright at scale 1.
    DOKill(item);
    item.SetLocalEulerAngles({0, 0, 0});
    item.SetLocalScale({1, 1, 1});
    DOVirtualFloat(*this, 0, 1, kWobbleTime, [this](float t) {
      // At t = 1/12 the sine reaches 1 and the angle is 15 * 11/12 = 13.75 degrees. The factor (1
      // - t) is 0 at the end, so the item finishes upright.
      const float swing = std::sin(t * kWobbleSwings * 2 * 3.14159265f);
      gameObject().SetLocalEulerAngles({0, 0, kWobbleDegrees * swing * (1 - t)});
    }).SetEase(Ease::Linear);
    DOPunchScale(item, {kHop, kHop, 0}, kWobbleTime * 0.4f, 4);
    PlayIf(WrongSound);
    PlayIf(ParticlesToPlay);
    PlayEmphasisPulse(world());
  }
}

void ItemTap::NextMoves(std::vector<NextMove>& out) const {
  const FindObjectsManager* hunt = FindObjectsManager::instance.Get();
  if (!hunt || hunt->isGamePaused || hunt->isLevelCompleted || istapped) return;
  for (size_t k = 0; k < FindObjectsManager::kKinds.size(); ++k)
    if (gameObject().tag == FindObjectsManager::kKinds[k].tag) {
      if (!hunt->IsDone(int(k)) && TakesPresses(gameObject()))
        out.push_back(TapOn(gameObject(), "find"));
      // Stops at the row that matches the tag, so an item of a finished kind offers no move.
      return;
    }
}

}  // namespace sb
