// A vending-machine level (LevelSwipe): the locked keypad, then, with the door open, a tray and
// a finger slid over its goods, tray after tray; the door arrow and the power button.
#include <algorithm>

#include "app/autoplay/moves/Moves.h"
#include "effects/MyButton.h"
#include "levels/machine/LevelSwipe.h"
#include "levels/machine/TraysController.h"
#include "platform/physics/Physics2D.h"

namespace sb {

namespace {

class MachineMoves : public MoveStrategy {
 public:
  const char* name() const override { return "machine"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    LevelSwipe* ls = LevelSwipe::instance.Get();
    if (!ls || !ls->gameObject().activeInHierarchy()) return;
    for (const char* method : {"LockedKeypadClicked", "KeypadClicked", "CloseTheDoor"})
      for (MyButton* b : view.SceneButtonsSending(method))
        out.push_back(TapMove(view, b->gameObject(), Urgency::Level, method, 40));
    for (MyButton* b : view.SceneButtonsSending("TurnOnMachine"))
      out.push_back(TapMove(view, b->gameObject(), Urgency::Finish, "power on", 40));

    GameObject* items = ls->Items.Get();
    if (!items || !items->activeInHierarchy() || ls->taskCount >= ls->requiredTask) return;
    std::vector<Vec2> goods;
    for (auto& rec : ls->lunch)
      for (auto& h : rec.ItemsInsideTray)
        if (GameObject* g = h.Get(); g && g->activeInHierarchy()) {
          auto* c = g->GetComponent<Collider2D>();
          if (c && c->enabled()) goods.push_back(view.ScreenOf(*g));
        }
    if (!goods.empty()) {
      std::sort(goods.begin(), goods.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
      Move m;
      m.gesture.label = "slide over the goods";
      m.gesture.progress = true;
      m.gesture.Path(goods, 4).Wait(20);
      out.push_back(std::move(m));
      return;
    }
    // No goods out: open a tray (one that is not open already, when there is one).
    auto trays = view.SceneButtonsSending("TraysButtonPress");
    std::stable_partition(trays.begin(), trays.end(), [](MyButton* b) {
      auto* ctl = b->GetComponent<TraysController>();
      return !ctl || ctl->TrayType != ControllerTray::ActiveTray;
    });
    if (!trays.empty())
      out.push_back(TapMove(view, trays.front()->gameObject(), Urgency::Level, "open a tray", 40));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeMachineMoves() {
  return std::make_unique<MachineMoves>();
}

}  // namespace sb
