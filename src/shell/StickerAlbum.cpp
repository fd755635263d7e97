/*
 * Counts the won stickers once on entry and opens the page that holds the newest one, or shows
 * only the empty card when there are none. After that, swipes read in Update and the arrow
 * handlers both go through NextPage and PreviousPage to ShowPage, which alone changes the current
 * page and keeps the arrows in step with it.
 */
#include "shell/StickerAlbum.h"

#include <algorithm>
#include <cmath>

#include "core/SettingsKeys.h"
#include "core/SoundsManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "shell/AlbumSlot.h"

namespace sb {

void StickerAlbum::Start() {
  int newestPage = 0;
  won_ = 0;
  for (size_t p = 0; p < Pages.size(); ++p) {
    GameObject* page = Pages[p].Get();
    if (!page) continue;
    for (AlbumSlot* slot : page->GetComponentsInChildren<AlbumSlot>(true)) {
      if (!slot->Refresh()) continue;
      ++won_;
      // The last match wins if several slots report newest; with no match the album opens at page
      // 0.
      if (slot->newest()) newestPage = static_cast<int>(p);
    }
  }
  if (GameObject* empty = EmptyCard.Get()) empty->SetActive(won_ == 0);
  if (won_ == 0) {
    // Nothing won yet: the picture of where stickers come from stands alone.
    for (auto& page : Pages)
      if (GameObject* g = page.Get()) g->SetActive(false);
    if (GameObject* b = PreviousButton.Get()) b->SetActive(false);
    if (GameObject* b = NextButton.Get()) b->SetActive(false);
    return;
  }
  ShowPage(newestPage);
}

void StickerAlbum::Update() {
  Input& in = world().input;
  if (in.backPressed()) {
    BackToMenu();
    return;
  }
  Vec2 at{in.mousePosition().x, in.mousePosition().y};
  if (in.GetMouseButtonDown()) {
    pressed_ = true;
    pressAt_ = at;
  }
  // A release counts only after a press seen by this component, so a finger already down on entry
  // turns no page.
  if (in.GetMouseButtonUp() && pressed_) {
    pressed_ = false;
    float dx = at.x - pressAt_.x, dy = at.y - pressAt_.y;
    // With a swipeDistance of 180, a slide of -200 across and 50 down turns to the next page,
    // while -200 across and 250 down is mostly vertical and is ignored.
    if (won_ > 0 && std::fabs(dx) >= swipeDistance && std::fabs(dx) > std::fabs(dy)) {
      // A finger moving left brings the next page in, as in a book.
      if (dx < 0)
        NextPage();
      else
        PreviousPage();
    }
  }
}

void StickerAlbum::NextPage() {
  if (page_ + 1 >= static_cast<int>(Pages.size())) return;
  PlayClick();
  ShowPage(page_ + 1);
}

void StickerAlbum::PreviousPage() {
  if (page_ <= 0) return;
  PlayClick();
  ShowPage(page_ - 1);
}

void StickerAlbum::ShowPage(int page) {
  // Without pages the upper bound below would be -1, under the lower bound, which std::clamp does
  // not allow.
  if (Pages.empty()) return;
  page_ = std::clamp(page, 0, static_cast<int>(Pages.size()) - 1);
  for (size_t p = 0; p < Pages.size(); ++p)
    if (GameObject* g = Pages[p].Get()) g->SetActive(static_cast<int>(p) == page_);
  if (GameObject* b = PreviousButton.Get()) b->SetActive(page_ > 0);
  if (GameObject* b = NextButton.Get()) b->SetActive(page_ + 1 < static_cast<int>(Pages.size()));
}

void StickerAlbum::BackToMenu() {
  PlayClick();
  world().LoadScene(scenes::MainMenu);
}

void StickerAlbum::PlayClick() {
  if (SoundsManager* sm = SoundsManager::instance.Get())
    sm->Play_Sound(SoundsLocation::ButtonSound);
}

}  // namespace sb
