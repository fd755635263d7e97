// The main menu: close whatever dialog is up the way a child would say no (or accept the privacy
// notice), then the play button or the mini-game the route is heading for.
#include <array>
#include <string_view>
#include <utility>
#include <variant>

#include "app/autoplay/moves/Moves.h"
#include "core/SettingsKeys.h"
#include "shell/MainMenuController.h"

namespace sb {

namespace {

// The level map's scene, opened from the menu's map button.
constexpr std::string_view kLevelMap = "03LevelSelection";

constexpr std::array<std::string_view, 5> kDialogAnswers = {"PolicyAccept", "ExitNo", "RateUs_No",
                                                            "Settongs_ok", "Cancel"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMiniGameButtons = {{
    {scenes::Puzzle, "PuzzleGameClicked"},
    {scenes::CollectItems, "CollectObjectsGameClicked"},
    {scenes::ObjectsCatching, "CatchObjectsClicked"},
    {scenes::StickerAlbum, "StickerAlbumClicked"},
    {scenes::ParentsCorner, "ParentsCornerClicked"},
}};

class MenuMoves : public MoveStrategy {
 public:
  const char* name() const override { return "menu"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    if (view.Shown<MainMenuController>().empty()) return;
    for (std::string_view answer : kDialogAnswers)
      for (auto& b : view.ButtonsCalling(answer))
        out.push_back(TapMove(view, *b.object, Urgency::Dialog, std::string(answer), 40));
    const std::string& want = view.intent().scene;
    if (want == scenes::Gameplay && view.intent().viaMap) {
      for (auto& b : view.ButtonsCalling("LoadingScreen", "MainMenuController"))
        if (const std::string* to =
                b.binding->args.empty() ? nullptr : std::get_if<std::string>(&b.binding->args[0]);
            to && *to == kLevelMap)
          out.push_back(TapMove(view, *b.object, Urgency::Level, "level map", 60));
      return;
    }
    if (want == scenes::Gameplay) {
      for (auto& b : view.ButtonsCalling("PlayBtn"))
        out.push_back(TapMove(view, *b.object, Urgency::Level, "play", 60));
      return;
    }
    for (auto& [scene, handler] : kMiniGameButtons) {
      if (want != scene) continue;
      auto buttons = view.ButtonsCalling(handler);
      for (auto& b : buttons)
        out.push_back(TapMove(view, *b.object, Urgency::Level, std::string(handler), 60));
      // Folded away: unfold the mini-game buttons first.
      if (buttons.empty() && want != scenes::StickerAlbum && want != scenes::ParentsCorner)
        for (auto& b : view.ButtonsCalling("MinigamesClicked"))
          out.push_back(TapMove(view, *b.object, Urgency::Level, "unfold mini-games", 50));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeMenuMoves() {
  return std::make_unique<MenuMoves>();
}

}  // namespace sb
