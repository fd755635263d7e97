#include "shell/AlbumSlot.h"

#include "core/StickerBook.h"
#include "platform/anim/TweenKinds.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// A sticker still to find: its outline in soft grey, so the child sees there is one to win.
constexpr Color kNotWon{0.15f, 0.15f, 0.2f, 0.22f};
}  // namespace

bool AlbumSlot::Refresh() {
  const ISettings& s = world().settings();
  int pick = StickerPick(s, Level, Sticker);
  won_ = pick > 0;
  newest_ = won_ && pick == NewestStickerPick(s);
  if (Image* img = Picture.Get()) img->color = won_ ? Color::White() : kNotWon;
  if (GameObject* sparkle = Sparkle.Get()) {
    sparkle->SetActive(newest_);
    if (newest_)
      DOScale(*sparkle, 1.25f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  return won_;
}

}  // namespace sb
