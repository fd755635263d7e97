#pragma once
// The advertising service on the desktop: an in-house placeholder that shows where the game asks
// for advertisements. A banner strip and an interstitial card, both labelled as not part of the
// game; the card closes on a tap at once and by itself a few seconds later, and never stacks.
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

class AdPlaceholder : public IAds {
 public:
  static constexpr float kCardSeconds = 4.0f;  // closes by itself well within 5 s

  explicit AdPlaceholder(ILog* log = nullptr) : log_(log) {}

  void Initialize() override;
  void ShowBanner() override { banner_ = true; }
  void HideBanner() override { banner_ = false; }
  void ShowInterstitial() override { OpenCard("interstitial"); }
  void LoadAppOpen() override { appOpenLoaded_ = true; }
  void ShowAppOpen() override;

  // Real seconds since the last frame (the card ignores the game's pause).
  void Update(float realDt);
  // A press at a design-pixel point (bottom-left origin). True when the placeholder took it:
  // the game must not see it.
  bool Press(float x, float y);

  bool bannerShown() const { return banner_; }
  float BannerHeight() const override { return banner_ ? kBannerHeight : 0.0f; }
  bool cardShown() const { return card_; }
  float cardSecondsLeft() const { return left_; }
  const std::string& cardKind() const { return kind_; }
  int cardsShown() const { return cardsShown_; }

  // Layout in design pixels (1080x1920, bottom-left origin).
  static constexpr float kBannerHeight = kBannerStripHeight;

 private:
  void OpenCard(const char* kind);
  void Note(const std::string& line) {
    if (log_) log_->Debug(line);
  }

  ILog* log_;
  bool initialized_ = false, banner_ = false, card_ = false, appOpenLoaded_ = false;
  float left_ = 0;
  std::string kind_;
  int cardsShown_ = 0;
};

}  // namespace sb
