/*
 * Records the callbacks a component receives and compares them with the expected sequence. Awake
 * and OnEnable run at once, inside the call that adds or first shows the component, while Start,
 * Update and LateUpdate wait for a frame. Most checks therefore look at j both before and after
 * Frames, clearing it in between so that only the new lines are compared. The last test leaves
 * callbacks aside and checks how placement passes through parents.
 */
#include "../EngineFixture.h"

namespace sb::test {
namespace {

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, CallsArriveInTheDocumentedOrder) {
  GameObject& o = w().CreateObject("o");
  o.AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Frames(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                               "a.LateUpdate"}));
  j.lines.clear();
  // Off and on again between two frames gives both callbacks immediately, but neither Awake nor
  // Start is repeated.
  o.SetActive(false);
  o.SetActive(true);
  Frames(1);
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
  j.lines.clear();
  w().Destroy(&o);
  EXPECT_TRUE(j.lines.empty()) << "destroying waits for the end of the frame";
  // The doomed object still gets a full Update and LateUpdate in this frame; OnDisable and
  // OnDestroy follow at its end.
  Frames(1);
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, HiddenObjectsAwakeOnFirstShowOnly) {
  GameObject& parent = w().CreateObject("p");
  // Only the parent is switched off. The child's own flag stays on, so this shows that a hidden
  // ancestor is enough to hold back Awake.
  parent.SetActive(false);
  GameObject& child = w().CreateObject("c", &parent);
  child.AddComponent<Recorder>(&j, "c");
  Frames(3);
  EXPECT_TRUE(j.lines.empty());
  parent.SetActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(j.Count("c.Awake"), 1);
  EXPECT_EQ(j.Count("c.OnEnable"), 2);
}

TEST_F(Lifecycle, ComponentAuthoredDisabledStartsTheFrameAfterItIsEnabled) {
  GameObject& o = w().CreateObject("o");
  auto& r = o.AddComponent<Recorder>(&j, "r");
  r.SetEnabled(false);
  // The component was enabled when it was added and has already logged its first callbacks; they
  // are dropped so that the later OnEnable check sees only the new one.
  j.lines.clear();
  Frames(2);
  EXPECT_FALSE(j.Has("r.Start"));
  r.SetEnabled(true);
  EXPECT_TRUE(j.Has("r.OnEnable"));
  EXPECT_FALSE(j.Has("r.Start"));
  Frames(1);
  EXPECT_EQ(j.Count("r.Start"), 1);
  EXPECT_EQ(j.Count("r.Update"), 1);
  r.SetEnabled(false);
  r.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(j.Count("r.Start"), 1) << "Start runs once in a lifetime";
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateJoinsTheNextFrame) {
  struct Spawner : Component {
    Journal* j;
    bool done = false;
    explicit Spawner(Journal* jj) : j(jj) {}
    void Update() override {
      // Without this guard each frame would create another object and the counts of one below
      // would fail.
      if (done) return;
      done = true;
      world().CreateObject("late").AddComponent<Recorder>(j, "late");
    }
  };
  w().CreateObject("s").AddComponent<Spawner>(&j);
  Frames(1);
  // The new component wakes inside the spawner's Update, but gets no Start or Update in that same
  // frame.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(j.Count("late.Start"), 1);
  EXPECT_EQ(j.Count("late.Update"), 1);
}

TEST_F(Lifecycle, TransformComposesThroughParents) {
  GameObject& p = w().CreateObject("p");
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 0, 90});
  p.SetLocalScale({2, 2, 1});
  GameObject& c = w().CreateObject("c", &p);
  c.SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then offset: (1, 0) doubled is (2, 0), turned by 90 degrees it is (0,
  // 2), and moved by the parent's (10, 0) it is (10, 2).
  EXPECT_NEAR(c.position().x, 10, 1e-4);
  EXPECT_NEAR(c.position().y, 2, 1e-4);
  EXPECT_NEAR(c.eulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(c.lossyScale().x, 2, 1e-6);
  // Takes a world position, so the parent's transform has to be undone: the local position becomes
  // (0, 5), which scales to (0, 10), turns to (-10, 0) and lands on the origin.
  c.SetPosition({0, 0, 0});
  EXPECT_NEAR(c.position().x, 0, 1e-4);
  EXPECT_NEAR(c.position().y, 0, 1e-4);
  // Moving under another parent keeps the world placement.
  GameObject& q = w().CreateObject("q");
  c.SetParent(&q, true);
  EXPECT_NEAR(c.position().x, 0, 1e-4);
  EXPECT_NEAR(c.eulerAngles().z, 90, 1e-3);
  EXPECT_EQ(c.Path(), "q/c");
}

}  // namespace
}  // namespace sb::test
