// The sticker choice on the closed lid and the pulsing tick button.
#include <gtest/gtest.h>

#include "MiniLevel.h"

namespace sb {
namespace {

using namespace test;

struct StickerLevel {
  MiniLevel L;
  StickerLevel() {
    // Four stickers give the valid indices 0 to 3; the tests use 4 as the first number past the
    // end.
    L.StickerStage(4);
    L.g.Frames(2);
  }
  int Shown() const {
    int n = 0;
    // `activeSelf` adds 0 or 1, so the sum is the number of visible stickers.
    for (auto& s : L.level->StickersOnLid) n += s->activeSelf();
    return n;
  }
  int Tweens() { return L.w().tweens.TweensOf(*L.tick); }
};

TEST(Stickers, ChoosingAnotherStickerReplacesTheFirstAndAddsAPulse) {
  StickerLevel s;
  LevelHandler& h = *s.L.level;
  h.StickerHandling(2);
  EXPECT_EQ(s.Shown(), 1);
  EXPECT_TRUE(h.StickersOnLid[2]->activeSelf());
  EXPECT_TRUE(s.L.tick->activeSelf());
  EXPECT_EQ(s.Tweens(), 1);
  // The placing animation has two halves of 0.25 s: up to the zoomed 1.4, then back to the resting
  // size of 1.
  s.L.g.Seconds(0.25f);
  EXPECT_NEAR(h.StickersOnLid[2]->localScale().x, 1.4f, 0.02f);
  s.L.g.Seconds(0.25f);
  EXPECT_NEAR(h.StickersOnLid[2]->localScale().x, 1.0f, 1e-3f);

  h.StickerHandling(0);
  EXPECT_EQ(s.Shown(), 1);
  EXPECT_TRUE(h.StickersOnLid[0]->activeSelf());
  EXPECT_EQ(h.activeSticker(), 0);
  EXPECT_TRUE(s.L.tick->activeSelf());
  // A second choice does not replace the pulse already running on the tick; each valid choice
  // starts one more.
  EXPECT_EQ(s.Tweens(), 2);
  EXPECT_EQ(h.StickerPlacingParticles->playCount(), 2);
  EXPECT_EQ(s.L.g.svc.recorder.Count("audio.play", "sparkle"), 2);
}

TEST(Stickers, ANumberPastTheListHidesEveryStickerAndLeavesTheTickAsItWas) {
  // Run both ways because the tick must keep its state: hidden if nothing was chosen, still shown
  // and pulsing once after an earlier choice.
  for (bool chosenBefore : {false, true}) {
    StickerLevel s;
    if (chosenBefore) s.L.level->StickerHandling(1);
    s.L.level->StickerHandling(4);
    EXPECT_EQ(s.Shown(), 0);
    EXPECT_EQ(s.L.tick->activeSelf(), chosenBefore);
    EXPECT_EQ(s.Tweens(), chosenBefore ? 1 : 0);
  }
}

TEST(Stickers, TheTickButtonPulsesWithoutEnd) {
  StickerLevel s;
  s.L.level->OnScaleLoop();
  // Each leg of the pulse takes 0.7 s, so the samples fall on its turning points: down to half
  // size, up to full, and again.
  const float expected[] = {0.5f, 1.0f, 0.5f, 1.0f};
  for (float e : expected) {
    s.L.g.Seconds(0.7f);
    EXPECT_NEAR(s.L.tick->localScale().x, e, 0.02f);
  }
}

}  // namespace
}  // namespace sb
