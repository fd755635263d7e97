#include "minigames/ItemTap.h"

#include "core/Haptics.h"
#include "minigames/FindObjectsManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
constexpr float kShrinkStart = 0.7f;
constexpr float kShrinkTime = 1.0f;
constexpr float kShakeTime = 1.0f;
constexpr float kShakeStrength = 2.0f;
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 10.0f;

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
    if (istapped || !item.CompareTag(kind.tag)) continue;
    (manager->*kind.collect)();
    PlayIf(ParticlesToPlay);
    PlayIf(CompletionSound);
    istapped = true;
    DOScale(item, kShrinkStart, kShrinkTime).SetEase(Ease::Linear).OnComplete(this, [this] {
      DOScale(gameObject(), 0.0f, kShrinkTime).SetEase(Ease::OutBounce);
    });
    PlayEmphasisPulse(world());
    return;
  }

  if (item.CompareTag(kMiscTag)) {
    DOShakeRotation(item, kShakeTime, {kShakeStrength, kShakeStrength, kShakeStrength},
                    kShakeVibrato, kShakeRandomness, true);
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
      return;
    }
}

}  // namespace sb
