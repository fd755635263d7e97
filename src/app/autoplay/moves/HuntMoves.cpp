// The find-the-items hunt (FindObjectsManager, ItemTap): a tap on an item of a wanted kind that
// is still on the list and not counted yet; now and then a distractor, as children do.
#include <string>
#include <vector>

#include "app/autoplay/moves/Moves.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/ItemTap.h"

namespace sb {

namespace {

// The kind a tap on an item tagged `tag` would count, or -1.
int KindOf(const std::string& tag) {
  for (size_t k = 0; k < FindObjectsManager::kKinds.size(); ++k)
    if (tag == FindObjectsManager::kKinds[k].tag) return int(k);
  return -1;
}

class HuntMoves : public MoveStrategy {
 public:
  const char* name() const override { return "hunt"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    FindObjectsManager* hunt = FindObjectsManager::instance.Get();
    if (!hunt || hunt->isGamePaused || hunt->isLevelCompleted) return;
    std::vector<GameObject*> wanted, misc;
    for (ItemTap* item : view.Shown<ItemTap>()) {
      GameObject& o = item->gameObject();
      if (!view.Reachable(o)) continue;
      const int kind = KindOf(o.tag);
      if (kind >= 0 && !item->tapped() && !hunt->IsDone(kind)) wanted.push_back(&o);
      if (o.tag == ItemTap::kMiscTag) misc.push_back(&o);
    }
    if (!wanted.empty())
      out.push_back(TapMove(view, *view.rng().Pick(wanted), Urgency::Level, "find", 20));
    if (!misc.empty() && view.rng().Chance(0.1f))
      out.push_back(TapMove(view, *view.rng().Pick(misc), Urgency::Level, "distractor", 30));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeHuntMoves() {
  return std::make_unique<HuntMoves>();
}

}  // namespace sb
