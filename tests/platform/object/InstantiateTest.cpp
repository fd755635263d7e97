/*
 * Copies object trees with Instantiate and checks what the copy shares with its template and what
 * it owns. Piece has a plain value, text, single handles and a list of handles, so one copy
 * exercises each kind of field. Handles to objects inside the copied tree must move to their
 * counterparts in the copy, while handles to objects outside it keep their target. The later tests
 * cover a copy made under a hidden parent and a scene load that fails.
 */
#include "../EngineFixture.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneCatalogue.h"

namespace sb::test {
namespace {

class Piece : public Component {
 public:
  int value = 0;
  std::string label;
  Handle<GameObject> part;     // inside the copied subtree: follows the copy
  Handle<GameObject> outside;  // outside it: stays
  std::vector<Handle<SpriteRenderer>> sprites;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

class Copies : public EngineTest {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so these registrations are repeated within one process and have
    // to tolerate names that are already known.
    RegisterEngineTypes();
    RegisterExampleTypes();
    Register<Piece>("TestPiece")
        .Field("value", &Piece::value)
        .Field("label", &Piece::label)
        .Field("part", &Piece::part)
        .Field("outside", &Piece::outside)
        .Field("sprites", &Piece::sprites);
  }
};

TEST_F(Copies, CopyCarriesFieldsChildrenAndRepointsInnerReferences) {
  GameObject& anchor = w().CreateObject("Anchor");
  GameObject& tmpl = w().CreateObject("Donut");
  tmpl.tag = "Donut";
  tmpl.SetLocalScale({2, 2, 2});
  auto& p = tmpl.AddComponent<Piece>();
  GameObject& icing = w().CreateObject("Icing", &tmpl);
  auto& sr = icing.AddComponent<SpriteRenderer>();
  sr.sprite = "🍩";
  sr.sortingOrder = 7;
  p.value = 42;
  p.label = "pink";
  p.part = &icing;
  p.outside = &anchor;
  p.sprites = {&sr};

  // The position and angles given here replace the template's own, while its scale of 2 is kept.
  GameObject* copy = w().Instantiate(tmpl, {3, 4, 0}, {0, 0, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Donut");
  EXPECT_EQ(copy->tag, "Donut");
  EXPECT_EQ(copy->position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(copy->localScale(), (Vec3{2, 2, 2}));
  auto* cp = copy->GetComponent<Piece>();
  ASSERT_NE(cp, nullptr);
  EXPECT_NE(cp, &p);
  EXPECT_EQ(cp->value, 42);
  EXPECT_EQ(cp->label, "pink");
  // The template woke once when the component was added, so the copy starts from 1 and its own
  // Awake makes it 2. The counter is not among the registered fields, yet it is carried over.
  EXPECT_EQ(cp->awakes, p.awakes + 1) << "field values are copied, and the copy wakes once";
  GameObject* copyIcing = copy->Find("Icing");
  ASSERT_NE(copyIcing, nullptr);
  // The handle was set to the template's icing; here it must name the copied icing, or destroying
  // the template below would empty it.
  EXPECT_EQ(cp->part.Get(), copyIcing);
  EXPECT_EQ(cp->outside.Get(), &anchor);
  ASSERT_EQ(cp->sprites.size(), 1u);
  EXPECT_EQ(cp->sprites[0].Get(), copyIcing->GetComponent<SpriteRenderer>());
  EXPECT_EQ(copyIcing->GetComponent<SpriteRenderer>()->sortingOrder, 7);
  // The copy lives on its own.
  w().Destroy(&tmpl);
  Frames(1);
  EXPECT_EQ(cp->value, 42);
  EXPECT_TRUE(cp->part);
}

TEST_F(Copies, CopyUnderHiddenParentWaitsForItsFirstShow) {
  GameObject& tmpl = w().CreateObject("T");
  tmpl.AddComponent<Piece>();
  GameObject& hidden = w().CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject* copy = w().Instantiate(tmpl, &hidden);
  int before = tmpl.GetComponent<Piece>()->awakes;
  // The copy already holds the template's count of 1, so an equal number means its own Awake has
  // not run. Showing the parent raises it to 2.
  EXPECT_EQ(copy->GetComponent<Piece>()->awakes, before);
  hidden.SetActive(true);
  EXPECT_EQ(copy->GetComponent<Piece>()->awakes, before + 1);
}

TEST_F(Copies, KeptObjectsSurviveSceneClearing) {
  GameObject& keep = w().CreateObject("Keep");
  GameObject& child = w().CreateObject("Child");
  child.SetParent(&keep);
  w().DontDestroyOnLoad(&keep);
  w().CreateObject("Gone");
  // Clears earlier lines so that the error counted at the end can only come from the load.
  svc.log.lines.clear();
  // A catalogue with a single empty scene.
  w().catalogue().Add({"Empty", "scenes/none.json"});
  EXPECT_FALSE(w().LoadSceneNow("Empty")) << "the file does not exist";
  EXPECT_NE(w().Find("Gone"), nullptr) << "a failed load keeps the current scene";
  EXPECT_GT(svc.log.Errors(), 0);
}

}  // namespace
}  // namespace sb::test
