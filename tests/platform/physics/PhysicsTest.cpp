/*
 * Places colliders in a world, runs frames and checks which contacts, point hits and ray hits come
 * out. A contact needs an overlap, at least one trigger among the two, and a body on at least one
 * side; it is found during a frame, so each change of position or state is followed by Frames.
 * Callbacks are read from the Recorder lines in j, where each object logs under its own name. One
 * test compares the engine's contact count with a plain check of every pair.
 */
#include "../EngineFixture.h"
#include "platform/physics/Physics2D.h"

namespace sb::test {
namespace {

class Triggers : public EngineTest {
 protected:
  // The two flags choose which side of the contact rule an object satisfies: body lets it take
  // part as the moving side, trigger makes its collider report instead of being solid.
  GameObject& Box(const char* name, Vec3 pos, bool body, bool trigger = true) {
    GameObject& o = w().CreateObject(name);
    o.SetPosition(pos);
    o.AddComponent<BoxCollider2D>().isTrigger = trigger;
    if (body) o.AddComponent<Rigidbody2D>();
    o.AddComponent<Recorder>(&j, name);
    return o;
  }
};

TEST_F(Triggers, ContactStartsOnceForBothSidesWhileOverlapping) {
  GameObject& piece = Box("piece", {-5, 0, 0}, true);
  Box("slot", {0, 0, 0}, false);
  Frames(2);
  EXPECT_FALSE(j.Has("slot.OnTriggerEnter2D"));
  piece.SetPosition({-0.5f, 0, 0});
  // Several frames of unbroken overlap must still give one enter for each side.
  Frames(3);
  EXPECT_EQ(j.Count("piece.OnTriggerEnter2D"), 1);
  EXPECT_EQ(j.Count("slot.OnTriggerEnter2D"), 1);
  piece.SetPosition({-5, 0, 0});
  Frames(1);
  EXPECT_EQ(j.Count("slot.OnTriggerExit2D"), 1);
  piece.SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(j.Count("slot.OnTriggerEnter2D"), 2) << "a new overlap starts a new contact";
}

TEST_F(Triggers, BodilessCollidersNeverReportEachOther) {
  Box("slotA", {0, 0, 0}, false);
  Box("slotB", {0.5f, 0, 0}, false);
  Frames(3);
  EXPECT_TRUE(j.lines.empty() || !j.Has("slotA.OnTriggerEnter2D"));
  EXPECT_EQ(w().physics.activeContacts(), 0u);
}

TEST_F(Triggers, NeedsATriggerAndEndsWhenDisabledOrHidden) {
  GameObject& a = Box("a", {0, 0, 0}, true, false);
  GameObject& b = Box("b", {0, 0, 0}, false, false);
  Frames(1);
  EXPECT_FALSE(j.Has("a.OnTriggerEnter2D")) << "two solid colliders are not a trigger contact";
  // The boxes already overlap and do not move, so the change of this flag alone has to start the
  // contact.
  b.GetComponent<BoxCollider2D>()->isTrigger = true;
  Frames(1);
  EXPECT_EQ(j.Count("b.OnTriggerEnter2D"), 1);
  // The exit is checked on the other object: a contact that ends because one collider is switched
  // off must still be reported to its partner.
  b.GetComponent<BoxCollider2D>()->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(j.Count("a.OnTriggerExit2D"), 1);
  b.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(j.Count("b.OnTriggerEnter2D"), 2);
  a.SetActive(false);
  Frames(1);
  EXPECT_EQ(j.Count("b.OnTriggerExit2D"), 2);
}

TEST_F(Triggers, TwoPiecesTouchingOneSlotInOneFrameBothReport) {
  // The two pieces overlap each other as well, but only contacts with the slot are counted, which
  // gives two.
  Box("p1", {0.2f, 0, 0}, true);
  Box("p2", {-0.2f, 0, 0}, true);
  Box("slot", {0, 0, 0}, false);
  Frames(1);
  EXPECT_EQ(j.Count("slot.OnTriggerEnter2D"), 2);
}

TEST_F(Triggers, DestroyingInsideAContactCallbackIsSafe) {
  struct Eater : Component {
    // Called while contacts are being delivered. Destroy waits for the end of the frame, so the
    // other object remains valid for the rest of the pass.
    void OnTriggerEnter2D(Collider2D& other) override { world().Destroy(&other.gameObject()); }
  };
  GameObject& slot = w().CreateObject("slot");
  slot.AddComponent<BoxCollider2D>();
  slot.AddComponent<Eater>();
  Handle<GameObject> piece = &Box("piece", {0, 0, 0}, true);
  Frames(2);
  EXPECT_FALSE(piece);
}

TEST_F(Triggers, CircleBoundsAndPointQueries) {
  GameObject& c = w().CreateObject("c");
  c.SetPosition({2, 2, 0});
  c.SetLocalScale({2, 2, 1});
  auto& cc = c.AddComponent<CircleCollider2D>();
  cc.radius = 0.5f;
  // The scale of 2 turns the radius 0.5 into 1, so around the centre (2, 2) the bounds run from 1
  // to 3 on both axes.
  Rect b = cc.bounds();
  EXPECT_NEAR(b.min.x, 1, 1e-5);
  EXPECT_NEAR(b.max.y, 3, 1e-5);
  EXPECT_TRUE(cc.OverlapPoint({2.7f, 2}));
  // Inside the square bounds but outside the circle: 0.8 on each axis is about 1.13 from the
  // centre, more than the radius of 1.
  EXPECT_FALSE(cc.OverlapPoint({2.8f, 2.8f}));
  GameObject& top = w().CreateObject("top");
  top.SetPosition({2, 2, -1});
  top.AddComponent<BoxCollider2D>();
  EXPECT_EQ(w().physics.OverlapPoint({2, 2}), top.GetComponent<BoxCollider2D>())
      << "nearer the camera wins";
  EXPECT_EQ(w().physics.OverlapPointAll({2, 2}).size(), 2u);
  EXPECT_EQ(w().physics.OverlapPoint({9, 9}), nullptr);
}

// The contact pass finds exactly the overlapping pairs that a test of every pair finds, whatever
// the layout: a crowded column, mixed sizes and shapes, a collider far wider than the others,
// bodies on a parent, negative coordinates.
TEST_F(Triggers, ContactsMatchATestOfEveryPairInEveryLayout) {
  struct Layout {
    // A plain function pointer is enough because the layout lambdas capture nothing.
    const char* name;
    Vec3 (*place)(int i);
  };
  const Layout layouts[] = {
      {"column",
       [](int i) {
         return Vec3{0.1f * float(i % 3), 0.45f * float(i), 0};
       }},
      {"row",
       [](int i) {
         return Vec3{-30 + 0.7f * float(i), 0.2f * float(i % 2), 0};
       }},
      {"scatter",
       [](int i) {
         // The remainders spread the positions without a random generator, so a failing layout is
         // the same on each run.
         return Vec3{float((i * 37) % 23) - 11, float((i * 11) % 17) - 8, 0};
       }},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    // A new world for each layout keeps earlier colliders out of the count. The raw pointers in
    // the list below belong to this world and must not outlive it.
    world = std::make_unique<World>(svc.services());
    std::vector<Collider2D*> all;
    GameObject& holder = w().CreateObject("holder");
    holder.AddComponent<Rigidbody2D>();  // its children move with it
    for (int i = 0; i < 90; ++i) {
      // Every fifth object hangs under the holder and so counts as moving even when it gets no
      // body of its own.
      GameObject& o = w().CreateObject("c" + std::to_string(i), i % 5 == 0 ? &holder : nullptr);
      o.SetPosition(l.place(i));
      if (i % 4 == 0) {
        auto& c = o.AddComponent<CircleCollider2D>();
        c.radius = 0.3f + 0.1f * float(i % 3);
        all.push_back(&c);
      } else {
        auto& b = o.AddComponent<BoxCollider2D>();
        // Multiples of four became circles above, so the remainder is 1 to 3 and the widths are
        // 0.75, 1 and 1.25.
        b.size = {0.5f + 0.25f * float(i % 4), 0.6f};
        b.isTrigger = i % 7 != 0;
        all.push_back(&b);
      }
      if (i % 3 == 0) o.AddComponent<Rigidbody2D>();
    }
    // Crosses the layouts from side to side without a body, while the tall one below has a body.
    // Their extreme extents would expose a search that assumes colliders of similar size.
    GameObject& wide = w().CreateObject("wide");
    wide.SetPosition({0, 1, 0});
    auto& wb = wide.AddComponent<BoxCollider2D>();
    wb.size = {200, 0.5f};
    all.push_back(&wb);
    GameObject& tall = w().CreateObject("tall");
    tall.AddComponent<Rigidbody2D>();
    auto& tb = tall.AddComponent<BoxCollider2D>();
    tb.size = {0.5f, 200};
    all.push_back(&tb);
    // Contacts are only worked out during a frame, so one must run before the count is read.
    Frames(1);
    // Looks for a body on the object or above it, which is what makes the holder's children count.
    auto moves = [](const Collider2D& c) {
      return c.gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
    };
    // Starting the inner loop at a + 1 takes each pair once: 92 colliders give 4186 pairs. Two
    // children of the same holder are not excluded.
    size_t expected = 0;
    for (size_t a = 0; a < all.size(); ++a)
      for (size_t b = a + 1; b < all.size(); ++b)
        if ((moves(*all[a]) || moves(*all[b])) && (all[a]->isTrigger || all[b]->isTrigger) &&
            all[a]->IsTouching(*all[b]))
          ++expected;
    // Guards the comparison below, which would also hold if both sides found nothing.
    EXPECT_GT(expected, 5u) << "the layout should crowd its colliders";
    EXPECT_EQ(w().physics.activeContacts(), expected);
  }
}

TEST_F(Triggers, RayAgainstAFlatMeshGivesTheTextureCoordinate) {
  GameObject& canvas = w().CreateObject("canvas");
  canvas.SetPosition({1, 1, 0});
  canvas.AddComponent<MeshCollider>().size = {4, 2};
  // Projecting a known world point to the screen and back gives a ray that passes through exactly
  // that point of the canvas.
  Ray r = w().camera.ScreenPointToRay(w().camera.WorldToScreenPoint({2, 1.5f, 0}).xy());
  auto hit = w().physics.Raycast(r);
  ASSERT_TRUE(hit.has_value());
  // The canvas is 4 by 2 around (1, 1), so its lower left corner is (-1, 0). The point (2, 1.5)
  // lies 3 of 4 across and 1.5 of 2 up, 0.75 in both directions.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-3);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-3);
  // The mask has one bit per layer: 1u accepts only layer 0, so the moved canvas is missed until
  // bit 5 is set.
  canvas.layer = 5;
  EXPECT_FALSE(w().physics.Raycast(r, 1u).has_value()) << "other layers are masked out";
  EXPECT_TRUE(w().physics.Raycast(r, 1u << 5).has_value());
}

}  // namespace
}  // namespace sb::test
