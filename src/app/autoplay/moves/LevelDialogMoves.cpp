// The gameplay scene's dialogs: the story's go, the reward questions (no thanks), the pause
// dialog's resume, and after a result the button the route wants: next, retry, menu, or the
// offered mini-game when that scene exists.
#include <array>
#include <string_view>
#include <utility>

#include "app/autoplay/moves/Moves.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"

namespace sb {

namespace {

constexpr std::array<std::string_view, 5> kAlwaysAnswer = {
    "StartObjective", "WatchVideo_No", "Ok_CheckInternet", "ok_RewardedPannel", "BreakOver"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kOffers = {{
    {"GoToCatchObjectsMinigame", scenes::ObjectsCatching},
    {"GoToCollectItemsMinigame", scenes::CollectItems},
    {"GoToPuzzleMinigame", scenes::Puzzle},
}};

class LevelDialogMoves : public MoveStrategy {
 public:
  const char* name() const override { return "level dialogs"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    gameManager* gm = gameManager::instance.Get();
    if (!gm || !gm->gameObject().activeInHierarchy()) return;
    auto tap = [&](std::string_view handler, int settle) {
      for (auto& b : view.ButtonsCalling(handler, "gameManager"))
        out.push_back(TapMove(view, *b.object, Urgency::Dialog, std::string(handler), settle));
    };
    for (std::string_view h : kAlwaysAnswer) tap(h, 30);
    tap("Resume", 30);
    if (gm->gameStatus == GameStatus::GameOver) tap("Retry", 60);
    if (gm->gameStatus != GameStatus::LevelComplete) return;
    if (view.intent().takeMiniGameOffer)
      for (auto& [handler, scene] : kOffers)
        if (view.SceneExists(scene) && !view.ButtonsCalling(handler, "gameManager").empty())
          return tap(handler, 60);
    switch (view.intent().afterWin) {
      case Intent::AfterWin::Next:
        return tap("Next", 60);
      case Intent::AfterWin::Retry:
        return tap("Retry", 60);
      case Intent::AfterWin::Menu:
        return tap("Menu", 60);
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeLevelDialogMoves() {
  return std::make_unique<LevelDialogMoves>();
}

}  // namespace sb
