// The mini-games' own dialogs: the instruction's OK, the pause panel's resume, and at the end
// the button the route wants (next, retry or menu; retry after a loss). Seeing the win pop-up
// is what tells the bot a mini-game was played to its end.
#include <string>
#include <string_view>

#include "app/autoplay/moves/Moves.h"
#include "minigames/CatchItemsManager.h"
#include "minigames/FindObjectsManager.h"
#include "minigames/PuzzleManager.h"

namespace sb {

namespace {

bool Shown(const Handle<GameObject>& h) {
  const GameObject* o = h.Get();
  return o && o->activeInHierarchy();
}

class MiniGameDialogMoves : public MoveStrategy {
 public:
  const char* name() const override { return "mini-game dialogs"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    if (PuzzleManager* m = PuzzleManager::instance.Get())
      Flow(view, "PuzzleManager", Shown(m->LevelCompletePanel), false, out);
    if (FindObjectsManager* m = FindObjectsManager::instance.Get())
      Flow(view, "FindObjectsManager", Shown(m->LevelCompletePopup), false, out);
    if (CatchItemsManager* m = CatchItemsManager::instance.Get())
      Flow(view, "CatchItemsManager", Shown(m->LevelCompletePopup), Shown(m->LevelFailedPopup),
           out);
  }

 private:
  static void Flow(const BotView& view, std::string_view component, bool won, bool lost,
                   std::vector<Move>& out) {
    auto tap = [&](std::string_view handler) {
      size_t before = out.size();
      for (auto& b : view.ButtonsCalling(handler, component))
        out.push_back(TapMove(view, *b.object, Urgency::Dialog, std::string(handler), 60));
      return out.size() > before;
    };
    for (std::string_view h : {"OK_InstructionPopup", "InstructionPopup_OkPressed", "Resume"})
      tap(h);
    if (lost) {
      view.memory().miniGameLost = true;
      tap("Retry");
    }
    if (!won) return;
    view.memory().miniGameWon = true;
    switch (view.intent().afterWin) {
      case Intent::AfterWin::Next:
        // The next button shows only when the game was entered from a level.
        if (tap("Next")) return;
        break;
      case Intent::AfterWin::Retry:
        if (tap("Retry")) return;
        break;
      case Intent::AfterWin::Menu:
        break;
    }
    tap("Menu");
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeMiniGameDialogMoves() {
  return std::make_unique<MiniGameDialogMoves>();
}

}  // namespace sb
