// What a child sees and hears once a canvas is finished: one sparkle over it, the jingle when
// sound is on, and the objects that carry the level on popping in.
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "paint/CanvasFinished.h"
#include "platform/audio/Audio.h"
#include "platform/render/Effects.h"

namespace sb::testing {
namespace {

using CanvasFinishedTest = CanvasTest;

TEST_F(CanvasFinishedTest, SparklesOnceOverTheCanvasAndPopsInWhatComesNext) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE(sound);
    svc.settings.SetInt("Sound", sound);
    PelmarMasking& m = Make(
        Picture(40, 40),
        [](PelmarMasking& p) {
          p.IsRemove = true;
          p.Complete = 50;
          p.brushSize = 60;  // every stamp wipes the whole canvas
        },
        true);
    obj->SetPosition({1, 2, 0});
    GameObject& level = w().CreateObject("Level");
    auto& done = level.AddComponent<CanvasFinished>();
    done.Canvas = &m;
    auto& sparkle = w().CreateObject("Sparkle", &level).AddComponent<ParticleSystem>();
    auto& jingle = w().CreateObject("Jingle", &level).AddComponent<AudioSource>();
    done.Sparkle = &sparkle;
    done.Sound = &jingle;
    GameObject& tick = w().CreateObject("Tick", &level);
    tick.SetActive(false);
    done.ShowWhenDone = {&tick};

    for (int i = 0; i < 29; ++i) m.DrawCircle(20, 20);
    Frames(2);
    EXPECT_EQ(sparkle.playCount(), 0);
    EXPECT_FALSE(tick.activeSelf());

    m.DrawCircle(20, 20);  // the 30th stamp measures and finishes
    Frames(1);
    EXPECT_EQ(sparkle.playCount(), 1);
    EXPECT_NEAR(sparkle.gameObject().position().x, 1, 1e-5);
    EXPECT_NEAR(sparkle.gameObject().position().y, 2, 1e-5);
    EXPECT_EQ(jingle.isPlaying(), sound == 1);
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_LT(tick.localScale().x, 0.5f);  // growing in
    Frames(40);
    EXPECT_NEAR(tick.localScale().x, 1, 1e-4);
    EXPECT_EQ(sparkle.playCount(), 1);

    w().Destroy(&level);
    w().Destroy(obj);
    Frames(1);
  }
}

}  // namespace
}  // namespace sb::testing
