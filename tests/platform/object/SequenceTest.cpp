/*
 * Runs coroutines on a component and records the frame number at which each one resumes. Timer's
 * sequences append to the shared list wakes, so its order also shows how several sequences
 * interleave. The expected numbers follow from a fixed step of 60 frames a second, counted from
 * the start of the world. The remaining tests tie a sequence's life to its owner: hiding,
 * disabling and destroying it.
 */
#include "../EngineFixture.h"

namespace sb::test {
namespace {

class Timer : public Component {
 public:
  std::vector<uint64_t> wakes;  // frame numbers
  std::vector<double> times;
  // The arguments are taken by value so that they live in the coroutine's own frame and stay valid
  // after the caller's expression has ended.
  Sequence Wait(float s, int count) {
    for (int i = 0; i < count; ++i) {
      co_await WaitSeconds{s};
      wakes.push_back(world().time.frameCount());
      times.push_back(world().time.time());
    }
  }
  Sequence Frames(int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame{};
      wakes.push_back(world().time.frameCount());
    }
  }
  Sequence Real(float s) {
    co_await WaitRealSeconds{s};
    wakes.push_back(world().time.frameCount());
  }
};

class Sequences : public EngineTest {
 protected:
  Timer& NewTimer() { return w().CreateObject("t").AddComponent<Timer>(); }
};

TEST_F(Sequences, WaitResumesAtTheFirstFrameThatReachesTheTime) {
  Timer& t = NewTimer();
  // The second wait begins when the first resumes at frame 15, hence 30.
  t.StartCoroutine(t.Wait(0.25f, 2));  // 15 frames each at 60 fps
  Frames(40);
  EXPECT_EQ(t.wakes, (std::vector<uint64_t>{15, 30}));
  EXPECT_EQ(t.RunningSequences(), 0u);
}

TEST_F(Sequences, ZeroWaitAndNextFrameResumeOnTheNextFrame) {
  Timer& t = NewTimer();
  Frames(3);
  t.StartCoroutine(t.Wait(0, 1));
  t.StartCoroutine(t.Frames(2));
  Frames(3);
  // Three frames have passed already. The zero wait and the first NextFrame both resume in frame
  // 4, never in the frame they started in, and the second NextFrame in frame 5.
  EXPECT_EQ(t.wakes, (std::vector<uint64_t>{4, 4, 5}));
}

TEST_F(Sequences, SideBySideAndPausedByTimeScale) {
  Timer& t = NewTimer();
  t.StartCoroutine(t.Wait(0.5f, 1));
  t.StartCoroutine(t.Real(0.5f));
  Frames(10);
  w().time.timeScale = 0;
  Frames(60);
  ASSERT_EQ(t.wakes.size(), 1u) << "only the real-time wait finished while paused";
  EXPECT_EQ(t.wakes[0], 30u);
  w().time.timeScale = 1;
  Frames(20);
  ASSERT_EQ(t.wakes.size(), 2u);
  // Ten frames of game time pass before the pause, none during its 60 frames, and the missing 20
  // after it: 10 + 60 + 20 = 90. The frame counter itself keeps running while paused.
  EXPECT_EQ(t.wakes[1], 90u);
}

TEST_F(Sequences, HidingStopsForGoodAndDisablingDoesNot) {
  Timer& a = NewTimer();
  Timer& b = NewTimer();
  a.StartCoroutine(a.Wait(0.1f, 100));
  b.StartCoroutine(b.Wait(0.1f, 100));
  Frames(12);
  size_t aBefore = a.wakes.size();
  // Hiding drops the running sequences at once, so showing the object again right away does not
  // bring them back.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  b.SetEnabled(false);
  Frames(30);
  EXPECT_EQ(a.wakes.size(), aBefore);
  EXPECT_EQ(a.RunningSequences(), 0u);
  EXPECT_GT(b.wakes.size(), aBefore);
}

TEST_F(Sequences, StartingOnAHiddenObjectIsRefused) {
  Timer& t = NewTimer();
  t.gameObject().SetActive(false);
  t.StartCoroutine(t.Wait(0.1f, 1));
  EXPECT_EQ(t.RunningSequences(), 0u);
  EXPECT_TRUE(svc.log.Contains("inactive"));
}

TEST_F(Sequences, FinishedSequencesAreFreedAndTheOwnerCanGo) {
  Timer& t = NewTimer();
  // The longest of these waits is 0.49 s, about 30 frames, so 40 frames finish all fifty and leave
  // only the ten-second one.
  for (int i = 0; i < 50; ++i) t.StartCoroutine(t.Wait(0.01f * static_cast<float>(i), 1));
  t.StartCoroutine(t.Wait(10, 1));
  Frames(40);
  EXPECT_EQ(t.RunningSequences(), 1u);
  w().Destroy(&t.gameObject());
  Frames(1);  // the pending one is destroyed with its owner (checked by the sanitizers)
  SUCCEED();
}

}  // namespace
}  // namespace sb::test
