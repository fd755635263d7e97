/*
 * Steps a world frame by frame to pin down when a Handle stops pointing at what was destroyed.
 * Destroy only schedules the removal: handles still resolve until the end of the next frame run,
 * then give null rather than a stale pointer. Name lookup is stricter and drops a doomed object at
 * once. The tests read the outcome from the handles themselves, from the Recorder lines collected
 * in j, or from lookups in the world.
 */
#include "../EngineFixture.h"

namespace sb::test {
namespace {

class Holder : public Component {
 public:
  Handle<GameObject> other;
  Handle<Recorder> rec;
  // Static, so it outlives the object it refers to; only the handle's own emptying keeps it from
  // dangling once the holder is destroyed.
  static Handle<Holder> instance;
  void Awake() override { instance = this; }
  int seen = 0;
  void Update() override {
    if (GameObject* o = other.Get()) seen += o->activeSelf() ? 1 : 0;
  }
};
Handle<Holder> Holder::instance;

class Handles : public EngineTest {};

TEST_F(Handles, ReferencesReadEmptyOnceTheTargetIsDestroyed) {
  GameObject& target = w().CreateObject("target");
  auto& rec = target.AddComponent<Recorder>();
  GameObject& h = w().CreateObject("holder");
  auto& holder = h.AddComponent<Holder>();
  holder.other = &target;
  holder.rec = &rec;
  std::vector<Handle<GameObject>> list{&target, &h};
  Frames(1);
  EXPECT_EQ(holder.seen, 1);
  w().Destroy(&target);
  EXPECT_TRUE(holder.other) << "still there until the end of the frame";
  Frames(1);
  EXPECT_FALSE(holder.other);
  EXPECT_FALSE(holder.rec);
  EXPECT_EQ(list[0].Get(), nullptr);
  EXPECT_EQ(list[1].Get(), &h);
  Frames(2);  // Update keeps running with the empty handle
  // One count comes from the first frame and one from the frame that removed the target, because
  // Update runs before the removal at its end. The two later frames add nothing.
  EXPECT_EQ(holder.seen, 2);
  EXPECT_EQ(Holder::instance.Get(), &holder);
  w().Destroy(&h);
  Frames(1);
  EXPECT_FALSE(Holder::instance) << "static registrations empty too";
}

TEST_F(Handles, DestroyingAParentTakesItsChildrenAndSurvivesRepeats) {
  GameObject& p = w().CreateObject("p");
  GameObject& c = w().CreateObject("c", &p);
  c.AddComponent<Recorder>(&j, "c");
  Handle<GameObject> hc = &c;
  // The child is doomed twice over, through its parent and by name, and the parent is asked for
  // twice. All of it must collapse into a single OnDestroy.
  w().Destroy(&p);
  w().Destroy(&p);
  w().Destroy(&c);
  EXPECT_EQ(w().Find("p"), nullptr) << "a destroyed object is no longer found";
  Frames(1);
  EXPECT_FALSE(hc);
  EXPECT_EQ(j.Count("c.OnDestroy"), 1);
  EXPECT_EQ(w().objectCount(), 0u);
}

TEST_F(Handles, DelayedDestroyWaitsForGameTime) {
  GameObject& o = w().CreateObject("o");
  Handle<GameObject> h = &o;
  w().Destroy(&o, 0.5f);
  // At 60 frames a second 0.5 s is 30 frames, so after 29 the object must still be there and the
  // next frame takes it.
  Frames(29);
  EXPECT_TRUE(h);
  Frames(1);
  EXPECT_FALSE(h);
}

TEST_F(Handles, ComponentDestroyLeavesTheObject) {
  GameObject& o = w().CreateObject("o");
  auto& r = o.AddComponent<Recorder>(&j, "r");
  Handle<Recorder> hr = &r;
  w().Destroy(&r);
  Frames(1);
  EXPECT_FALSE(hr);
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(j.Count("r.OnDestroy"), 1);
  EXPECT_EQ(w().Find("o"), &o);
}

TEST_F(Handles, ASequenceMayDestroyItsOwnObject) {
  struct SelfDestruct : Component {
    void Start() override { StartCoroutine(Go()); }
    Sequence Go() {
      co_await WaitSeconds{0.1f};
      world().Destroy(&gameObject());
      // The coroutine is still running after Destroy because removal waits for the end of the
      // frame. Suspending here lets that happen, and the sequence then goes with its owner instead
      // of resuming.
      co_await NextFrame{};
      ADD_FAILURE() << "never resumed after its object is gone";
    }
  };
  GameObject& o = w().CreateObject("o");
  o.AddComponent<SelfDestruct>();
  Handle<GameObject> h = &o;
  Frames(20);
  EXPECT_FALSE(h);
}

TEST_F(Handles, FindSkipsHiddenUnlessAsked) {
  GameObject& root = w().CreateObject("Root");
  GameObject& panel = w().CreateObject("Panel", &root);
  // Hides only the child, so both the bare name and the path through the visible root must miss
  // it.
  panel.SetActive(false);
  EXPECT_EQ(w().Find("Panel"), nullptr);
  EXPECT_EQ(w().Find("Root/Panel"), nullptr);
  EXPECT_EQ(w().FindIncludingHidden("Panel"), &panel);
  EXPECT_EQ(w().FindIncludingHidden("Root/Panel"), &panel);
  panel.SetActive(true);
  EXPECT_EQ(w().Find("Root/Panel"), &panel);
}

}  // namespace
}  // namespace sb::test
