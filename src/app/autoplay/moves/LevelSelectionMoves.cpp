// The level selection (reached by a stray press in the menu): the wanted level when it is
// unlocked, otherwise back to the menu.
#include "app/autoplay/moves/Moves.h"
#include "platform/ui/UI.h"
#include "shell/levelManager.h"

namespace sb {

namespace {

class LevelSelectionMoves : public MoveStrategy {
 public:
  const char* name() const override { return "level selection"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (levelManager* lm : view.Shown<levelManager>()) {
      int want = view.intent().level;
      if (want >= 0 && static_cast<size_t>(want) < lm->levelButton.size())
        if (Button* b = lm->levelButton[static_cast<size_t>(want)].Get())
          if (b->gameObject().activeInHierarchy() && b->IsInteractable() &&
              view.Reachable(b->gameObject())) {
            out.push_back(TapMove(view, b->gameObject(), Urgency::Level, "choose level", 60));
            continue;
          }
      for (auto& b : view.ButtonsCalling("BackSceneBtn"))
        out.push_back(TapMove(view, *b.object, Urgency::Level, "back to the menu", 60));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeLevelSelectionMoves() {
  return std::make_unique<LevelSelectionMoves>();
}

}  // namespace sb
