/*
 * Builds gestures that serve no goal: their progress flag stays false, which tells them from real
 * moves. One roll picks the kind by cumulative thresholds, so a band's width is its weight: 35 to
 * 50 gives stray drags 15 in 100.
 */
#include "app/autoplay/ChildNoise.h"

#include "platform/render/Camera.h"

namespace sb {

namespace {

Vec2 AnyPoint(BotRandom& r) {
  return {r.Uniform(0, float(Camera::kDesignWidth)), r.Uniform(0, float(Camera::kDesignHeight))};
}

}  // namespace

Gesture Dawdle(const BotView& view, int minFrames, int maxFrames) {
  Gesture g;
  g.label = "dawdle";
  g.Wait(view.rng().Range(minFrames, maxFrames + 1));
  return g;
}

Gesture ChildFumble(const BotView& view) {
  BotRandom& r = view.rng();
  Gesture g;
  int roll = r.Range(0, 100);
  if (roll < 3) {
    // Waiting long enough for the idle hint's hand to come.
    return Dawdle(view, 330, 420);
  }
  if (roll < 35) {
    g.label = "stray press";
    g.Tap(AnyPoint(r), r.Range(1, 20)).Wait(r.Range(2, 20));
  } else if (roll < 50) {
    g.label = "stray drag";
    g.Drag(AnyPoint(r), AnyPoint(r), r.Range(5, 30)).Wait(r.Range(2, 20));
  } else if (roll < 65) {
    g.label = "flick";
    Vec2 from = AnyPoint(r);
    // So few moves over up to 600 units per axis make it quick. The end is not clamped: from x 100
    // with offset -600 it lies at -500.
    g.Drag(from, from + Vec2{r.Uniform(-600, 600), r.Uniform(-600, 600)}, r.Range(2, 4))
        .Wait(r.Range(2, 20));
  } else if (roll < 73) {
    g.label = "back key";
    g.Back().Wait(r.Range(20, 90));
  } else if (roll < 85) {
    auto pause = view.ButtonsCalling("Pause");  // a level's or a mini-game's
    if (!pause.empty()) {
      g.label = "pause";
      // ButtonsCalling has already dropped buttons a press would not reach, so the first will do.
      g.Tap(view.ScreenOf(*pause.front().object)).Wait(r.Range(30, 150));
    } else {
      g.label = "stray press";
      g.Tap(AnyPoint(r), r.Range(1, 20)).Wait(r.Range(2, 20));
    }
  } else {
    return Dawdle(view, 30, 240);
  }
  return g;
}

}  // namespace sb
