#pragma once
// The child's sticker album ("09StickerAlbum"): one page per lunch box with the stickers it can
// give. Pages turn with a swipe or the arrow buttons; the album opens at the page of the newest
// sticker. An album with nothing in it yet shows where stickers come from instead.
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class AlbumSlot;

class StickerAlbum : public Component {
 public:
  // --- authored in the scene ---
  std::vector<Handle<GameObject>> Pages;  // each holds its AlbumSlots
  Handle<GameObject> PreviousButton;
  Handle<GameObject> NextButton;
  Handle<GameObject> EmptyCard;  // the picture of an album with nothing in it yet
  float swipeDistance = 180;     // design pixels a finger must slide sideways to turn a page

  void Start() override;
  void Update() override;

  void NextPage();
  void PreviousPage();
  void ShowPage(int page);
  void BackToMenu();

  int currentPage() const { return page_; }
  int stickersWon() const { return won_; }

 private:
  void PlayClick();
  int page_ = 0;
  int won_ = 0;
  bool pressed_ = false;
  Vec2 pressAt_;
};

}  // namespace sb
