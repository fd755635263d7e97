/*
 * Runs one timed card: OpenCard starts it, Update counts it down and Press ends it early.
 */
#include "platform/sdl/AdPlaceholder.h"

namespace sb {

void AdPlaceholder::Initialize() {
  initialized_ = true;
  Note("Ad placeholder ready (no real advertisements are shown)");
}

void AdPlaceholder::ShowAppOpen() {
  if (!appOpenLoaded_) {
    Note("Ad placeholder: app-open card asked for before it was loaded");
    return;
  }
  // Spent even if OpenCard then skips the card, so another try needs a new LoadAppOpen.
  appOpenLoaded_ = false;
  OpenCard("app-open");
}

void AdPlaceholder::OpenCard(const char* kind) {
  if (card_) {
    Note(std::string("Ad placeholder: ") + kind + " skipped, a card is already showing");
    return;
  }
  card_ = true;
  left_ = kCardSeconds;
  kind_ = kind;
  ++cardsShown_;
  Note(std::string("Ad placeholder: ") + kind + " card shown");
}

void AdPlaceholder::Update(float realDt) {
  if (!card_) return;
  left_ -= realDt;
  if (left_ <= 0) {
    card_ = false;
    left_ = 0;
  }
}

bool AdPlaceholder::Press(float /*x*/, float y) {
  if (card_) {
    card_ = false;
    left_ = 0;
    return true;
  }
  // With no card up, only the strip takes presses, at any x, its top edge included.
  return banner_ && y <= kBannerHeight;
}

}  // namespace sb
