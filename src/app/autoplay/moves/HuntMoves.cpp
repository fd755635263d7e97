// The find-the-items hunt (FindObjectsManager, ItemTap): a tap on an item that ItemTap says is
// still wanted; now and then a distractor, as children do.
#include <vector>

#include "app/autoplay/moves/Moves.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/ItemTap.h"

namespace sb {

namespace {

class HuntMoves : public MoveStrategy {
 public:
  const char* name() const override { return "hunt"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    FindObjectsManager* hunt = FindObjectsManager::instance.Get();
    if (!hunt || hunt->isGamePaused || hunt->isLevelCompleted) return;
    std::vector<GameObject*> wanted, misc;
    for (const NextMove& m : AnswersOf<ItemTap>(view))
      if (GameObject* o = m.target.Get(); o && view.Reachable(*o)) wanted.push_back(o);
    for (ItemTap* item : view.Shown<ItemTap>())
      if (GameObject& o = item->gameObject(); o.tag == ItemTap::kMiscTag && view.Reachable(o))
        misc.push_back(&o);
    for (GameObject* o : wanted) out.push_back(TapMove(view, *o, Urgency::Level, "find", 20));
    if (!misc.empty() && view.rng().Chance(0.1f))
      out.push_back(TapMove(view, *view.rng().Pick(misc), Urgency::Level, "distractor", 30));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeHuntMoves() {
  return std::make_unique<HuntMoves>();
}

}  // namespace sb
