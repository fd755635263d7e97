// The sticker album: the child leafs through every page, with the arrows and with a finger
// sliding sideways, and goes back to the menu once each page has been seen.
#include <algorithm>

#include "app/autoplay/moves/Moves.h"
#include "shell/StickerAlbum.h"

namespace sb {

namespace {

class AlbumMoves : public MoveStrategy {
 public:
  const char* name() const override { return "sticker album"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    auto albums = view.Shown<StickerAlbum>();
    if (albums.empty()) return;
    StickerAlbum& album = *albums.front();
    VisitMemory& m = view.memory();
    if (std::find(m.pagesSeen.begin(), m.pagesSeen.end(), album.currentPage()) == m.pagesSeen.end())
      m.pagesSeen.push_back(album.currentPage());
    const bool empty = album.stickersWon() == 0;
    const bool allSeen = empty || m.pagesSeen.size() >= album.Pages.size();
    if (allSeen) {
      m.miniGameWon = true;  // seen it all: the visit counts as done
      for (auto& b : view.ButtonsCalling("BackToMenu", "StickerAlbum"))
        out.push_back(TapMove(view, *b.object, Urgency::Level, "album: back to the menu", 30));
      return;
    }
    // Towards the pages not seen yet (the album opens at the newest sticker's page), now and
    // then the other way; half the turns by a swipe.
    auto seen = [&m](int p) {
      return std::find(m.pagesSeen.begin(), m.pagesSeen.end(), p) != m.pagesSeen.end();
    };
    bool unseenAhead = false;
    for (int p = album.currentPage() + 1; p < static_cast<int>(album.Pages.size()); ++p)
      unseenAhead = unseenAhead || !seen(p);
    bool back = album.currentPage() > 0 && (!unseenAhead || view.rng().Chance(0.15f));
    if (view.rng().Chance(0.5f)) {
      Move swipe;
      swipe.urgency = Urgency::Level;
      swipe.gesture.label = back ? "album: swipe back a page" : "album: swipe to the next page";
      swipe.gesture.progress = true;
      Vec2 from{back ? 250.0f : 830.0f, 960}, to{back ? 830.0f : 250.0f, 990};
      swipe.gesture.Drag(from, to, 8).Wait(15);
      out.push_back(std::move(swipe));
      return;
    }
    for (auto& b : view.ButtonsCalling(back ? "PreviousPage" : "NextPage", "StickerAlbum"))
      out.push_back(TapMove(view, *b.object, Urgency::Level,
                            back ? "album: previous page" : "album: next page", 15));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeAlbumMoves() {
  return std::make_unique<AlbumMoves>();
}

}  // namespace sb
