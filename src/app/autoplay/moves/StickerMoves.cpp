// The end of a lunch-box or toy level: one of the stickers (any will do; children pick
// different ones), then the tick button that reports the level won.
#include "app/autoplay/moves/Moves.h"
#include "levels/lunchbox/LevelHandler.h"

namespace sb {

namespace {

class StickerMoves : public MoveStrategy {
 public:
  const char* name() const override { return "stickers and tick"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (auto& b : view.ButtonsCalling("OnLevelComplete", "gameManager"))
      out.push_back(TapMove(view, *b.object, Urgency::Finish, "tick", 30));
    LevelHandler* level = LevelHandler::instance.Get();
    if (!level || !level->PlacingStickers) return;
    auto stickers = view.ButtonsCalling("StickerHandling", "LevelHandler");
    // Once the tick can be pressed it outranks another sticker.
    if (stickers.empty()) return;
    auto& pick = view.rng().Pick(stickers);
    out.push_back(TapMove(view, *pick.object, Urgency::Level, "sticker", 40));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeStickerMoves() {
  return std::make_unique<StickerMoves>();
}

}  // namespace sb
