// The audio service's settings card (from the menu or the level's HUD): a child flips a switch
// now and then, and closes it with its OK.
#include "app/autoplay/moves/Moves.h"
#include "core/SoundsManager.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

class SettingsMoves : public MoveStrategy {
 public:
  const char* name() const override { return "settings card"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    auto ok = view.ButtonsCalling("SettingsPanelOk", "SoundsManager");
    if (ok.empty()) return;
    out.push_back(TapMove(view, *ok.front().object, Urgency::Dialog, "settings ok", 30));
    if (!view.rng().Chance(0.3f)) return;
    std::vector<GameObject*> switches;
    for (Toggle* t : view.Shown<Toggle>())
      if (t->IsInteractable() && view.Reachable(t->gameObject()))
        switches.push_back(&t->gameObject());
    if (!switches.empty())
      out.push_back(
          TapMove(view, *view.rng().Pick(switches), Urgency::Dialog, "flip a switch", 20));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeSettingsMoves() {
  return std::make_unique<SettingsMoves>();
}

}  // namespace sb
