// The shipped lunch-box and toy levels, played in the gameplay scene with a finger from the first
// tray to the tick button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/LevelOrder.h"
#include "../../core/PassStory.h"
#include "LunchboxDriving.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "levels/lunchbox/ButtonsPopTween.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/lunchbox/DragDropLevelHandling.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/DragToys.h"
#include "levels/lunchbox/FoodRows.h"
#include "levels/lunchbox/LevelHandler.h"
#include "platform/object/Event.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"

namespace sb {
namespace {

using test::DragWorld;

// A level of the main sequence by its object name, opened at its place in the sequence.
struct GameplayLevel {
  explicit GameplayLevel(std::string levelName)
      : name(std::move(levelName)), index(test::LevelIndexOf(name)) {
    // A constructor cannot use the ASSERT macros, which return from the function, so the failure
    // is only recorded here and each test checks `loaded` itself.
    if (index < 0) ADD_FAILURE() << name << " is not in the main sequence";
    RegisterGameTypes();
    g.svc.settings.SetInt(keys::FirstPlay, 1);
    // The stored level number counts from one while `index` counts from zero: index 4 is stored as
    // 5. It must be written before the scene loads.
    g.svc.settings.SetInt(keys::Level_Number, index + 1);
    g.svc.settings.SetInt(keys::Sound, 1);
    loaded = g.Load("04Gameplay");
    sb::test::SkipStoryCard(g);
    if (!loaded)
      for (const auto& line : g.svc.log.lines) ADD_FAILURE() << line.text;
    g.Frames(3);
  }
  std::string Root() const { return "Levels/" + name; }
  GameObject* Level() { return g.Find(Root()); }

  // Must stay declared above `index`: members are initialised in declaration order, and the lookup
  // of `index` reads `name`.
  std::string name;
  int index;
  HeadlessGame g;
  bool loaded = false;
};

// Slots of one food that are still free, in search order. A filled slot drops out, so callers ask
// again after each drop instead of keeping an old list.
std::vector<CollisionDetection*> EmptySlots(GameObject& level, const std::string& tag) {
  std::vector<CollisionDetection*> out;
  for (auto* s : level.GetComponentsInChildren<CollisionDetection>())
    if (s->gameObject().tag == tag && !s->placed()) out.push_back(s);
  return out;
}

// A binding counts only if its target also resolves to an object; matching names with an empty
// target would do nothing when the button is pressed.
bool BindsTo(const Button& b, const std::string& component, const std::string& handler) {
  for (const Binding& x : b.onClick.bindings)
    if (x.component == component && x.handler == handler && x.target) return true;
  return false;
}

class LunchboxLevel : public ::testing::TestWithParam<const char*> {};

// Counters, slots and trays agree: each food tray holds exactly the pieces its counter counts,
// the box has a slot for each, the lid tray comes last, and there are at least four stickers.
TEST_P(LunchboxLevel, DataIsConsistent) {
  GameplayLevel L(GetParam());
  ASSERT_TRUE(L.loaded);
  GameObject* level = L.Level();
  ASSERT_TRUE(level && level->activeInHierarchy());
  auto* h = level->GetComponent<LevelHandler>();
  ASSERT_TRUE(h);
  EXPECT_EQ(LevelHandler::instance.Get(), h);
  int kinds = 0;
  for (const FoodRow& row : kFoodRows) {
    // `row.counter` is a pointer to a member, so one table row picks the handler field that
    // belongs to its food. Zero means this level does not use that food.
    int count = h->*row.counter;
    if (count == 0) continue;
    ++kinds;
    // Nothing is placed yet, so the free slots are all the slots of this food.
    EXPECT_EQ(static_cast<int>(EmptySlots(*level, std::string(row.tag)).size()), count) << row.tag;
  }
  EXPECT_GE(kinds, 2);
  EXPECT_LE(kinds, 4);
  // One tray per food plus the lid: three foods need four trays.
  ASSERT_EQ(static_cast<int>(h->trays.size()), kinds + 1);
  for (int t = 0; t < kinds; ++t) {
    auto* pop = h->trays[size_t(t)]->GetComponent<ButtonsPopTween>();
    ASSERT_TRUE(pop);
    ASSERT_FALSE(pop->items.empty());
    // The first piece names the food of the whole tray. The row is then looked up by that tag, so
    // trays may come in another order than the table.
    const std::string tag = pop->items[0]->tag;
    for (auto& item : pop->items) EXPECT_EQ(item->tag, tag);
    const FoodRow* row = nullptr;
    for (const FoodRow& r : kFoodRows)
      if (r.tag == tag) row = &r;
    ASSERT_TRUE(row) << tag;
    EXPECT_EQ(static_cast<int>(pop->items.size()), h->*row->counter) << tag;
    // Only the first tray may be running at the start; the others wait for their turn.
    EXPECT_EQ(pop->enabled(), t == 0);
  }
  EXPECT_EQ(h->trays.back()->tag, "TiffinLid");
  EXPECT_GE(h->StickersOnLid.size(), 4u);
  EXPECT_FALSE(h->TiffinLidPlacement->activeSelf());
  ASSERT_TRUE(h->TickButton);
  auto* tick = h->TickButton->GetComponent<Button>();
  ASSERT_TRUE(tick);
  EXPECT_TRUE(BindsTo(*tick, "gameManager", "OnLevelComplete"));
  // Slots show their food pale until filled.
  for (auto* s : level->GetComponentsInChildren<CollisionDetection>(true)) {
    EXPECT_LT(s->GetComponent<SpriteRenderer>()->color.a, 1.0f) << s->gameObject().name;
  }
  EXPECT_EQ(L.g.svc.log.Errors(), 0);
}

// A finger packs every tray, closes the lid, picks a sticker and presses the tick: the level is
// won and the next level is stored.
TEST_P(LunchboxLevel, PlaysToTheEnd) {
  GameplayLevel L(GetParam());
  ASSERT_TRUE(L.loaded);
  HeadlessGame& g = L.g;
  GameObject* level = L.Level();
  auto* h = level->GetComponent<LevelHandler>();
  // The last tray is the lid, which is dragged as one piece and handled after the loop.
  const int foodTrays = static_cast<int>(h->trays.size()) - 1;
  for (int t = 0; t < foodTrays; ++t) {
    ASSERT_EQ(h->taskIndex, t);
    g.Frames(12);  // the pieces pop in
    auto* pop = ButtonsPopTween::instance.Get();
    ASSERT_EQ(pop, h->trays[size_t(t)]->GetComponent<ButtonsPopTween>());
    // Handles turn false when their object is destroyed, which is how the test sees that a slot
    // took the piece. The copy keeps the loop independent of changes to the tray's own list.
    std::vector<Handle<GameObject>> pieces = pop->items;
    for (auto& p : pieces) {
      ASSERT_TRUE(p);
      // Asked anew for each piece: with three donuts the list holds three, then two, then one, and
      // the first entry is the next free slot.
      auto slots = EmptySlots(*level, p->tag);
      ASSERT_FALSE(slots.empty()) << p->tag;
      DragWorld(g, p->position(), slots[0]->gameObject().position());
      EXPECT_FALSE(p) << "the piece was taken by its slot";
      EXPECT_TRUE(slots[0]->placed());
    }
    // The wait must outlast the change of trays, since the next round starts by asserting that
    // `taskIndex` has moved on by one.
    g.Seconds(2.7f);  // the tray leaves and the next one arrives
  }
  g.Frames(30);
  // Held as a handle for the same reason as the pieces: after the drop it must read false.
  Handle<GameObject> lid = h->trays.back();
  ASSERT_TRUE(lid);
  ASSERT_TRUE(h->TiffinLidPlacement->activeInHierarchy());
  EXPECT_NEAR(lid->localScale().x, 0.6f, 1e-3f);
  DragWorld(g, lid->position(), h->TiffinLidPlacement->position());
  EXPECT_FALSE(lid);
  EXPECT_TRUE(h->LidPlaced);
  ASSERT_TRUE(h->Stickers->activeInHierarchy());
  // Closing the lid opens the sticker choice but not yet the way out; the tick appears only after
  // a sticker is chosen.
  EXPECT_FALSE(h->TickButton->activeSelf());
  g.Seconds(0.7f);

  // The number in the button's name is the index into `StickersOnLid`, counted from zero.
  ASSERT_TRUE(g.TapObject(L.Root() + "/LevelCanvas/StickerPanel/Choice1"));
  EXPECT_EQ(h->activeSticker(), 1);
  EXPECT_TRUE(h->StickersOnLid[1]->activeSelf());
  ASSERT_TRUE(h->TickButton->activeSelf());
  g.Seconds(0.5f);

  ASSERT_TRUE(g.TapObject(L.Root() + "/LevelCanvas/TickButton"));
  g.Seconds(1.5f);
  EXPECT_EQ(gameManager::instance->gameStatus, GameStatus::LevelComplete);
  // Winning the last level stores the finished flag, as there is no next number to check.
  // Otherwise the next level in one-based form is `index` + 2: index 6 was opened as 7 and leads
  // to 8.
  if (L.index == test::LevelCount() - 1)  // the last level finishes the game
    EXPECT_EQ(g.svc.settings.GetInt(keys::FinishedGame), 1);
  else
    EXPECT_EQ(g.svc.settings.GetInt(keys::Level_Number), L.index + 2);
  EXPECT_TRUE(g.Find("PopUpCanvas/Dialogs")->activeInHierarchy());
  EXPECT_GE(g.svc.recorder.Count("audio.play", "place"), 3);
  EXPECT_EQ(g.svc.log.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LunchboxLevel,
                         ::testing::Values("Level0", "Level2", "Level6", "Level9", "Level17",
                                           "Level18"));

TEST(LunchboxTutorial, ShowsTheHandUntilTheFirstDonut) {
  GameplayLevel L("Level0");
  ASSERT_TRUE(L.loaded);
  auto* h = LevelHandler::instance.Get();
  ASSERT_TRUE(h && h->isFirstLevel);
  ASSERT_TRUE(h->HandIndication->activeInHierarchy());
  // The hand glides from the first donut towards its slot, over and over.
  const float startY = h->HandIndication->position().y;
  // After 0.8 s the hand is over 3 units up. At 1.7 s it is back within 1 unit of its start, which
  // shows that the glide repeats and does not stop at the slot.
  L.g.Seconds(0.8f);
  EXPECT_GT(h->HandIndication->position().y, startY + 3);
  L.g.Seconds(0.9f);
  EXPECT_LT(h->HandIndication->position().y, startY + 1);
  GameObject* donut = ButtonsPopTween::instance->items[0].Get();
  DragWorld(L.g, donut->position(), EmptySlots(*L.Level(), "Donut")[0]->gameObject().position());
  EXPECT_FALSE(h->HandIndication->activeSelf());
  // The counter holds what is still to place, so it goes down with each filled slot.
  EXPECT_EQ(h->DonutsToPlace, 2);
}

TEST(ToyLevel, EveryToyInItsSpotShowsTheTickThatWinsTheLevel) {
  GameplayLevel L("Level4");
  ASSERT_TRUE(L.loaded);
  HeadlessGame& g = L.g;
  auto* lvl = DragDropLevelHandling::instance.Get();
  ASSERT_TRUE(lvl);
  ASSERT_EQ(lvl->TotalItemsToPlace, 4);
  auto toys = L.Level()->GetComponentsInChildren<DragToys>();
  ASSERT_EQ(toys.size(), 4u);
  // Collected before any drag because a placed toy loses its parent, and a later search below the
  // level would miss it. The order matches `toys`, so one index serves both lists below.
  std::vector<Handle<GameObject>> objs;
  for (auto* t : toys) objs.emplace_back(&t->gameObject());
  for (auto* t : toys) {
    ASSERT_TRUE(t->myMainObj);
    DragWorld(g, t->gameObject().position(), t->myMainObj->position());
    // Lets the toy settle before the next one is taken; at 20 units per second this covers up to
    // 12 units.
    g.Seconds(0.6f);
  }
  EXPECT_EQ(lvl->ItemsPlaced, 4);
  for (size_t i = 0; i < objs.size(); ++i)
    EXPECT_NEAR(Distance(objs[i]->position(), toys[i]->myMainObj->position()), 0, 1e-3f);
  // The level compares the placed count with the total in its own frame update, so it needs frames
  // after the last toy.
  g.Frames(2);
  EXPECT_TRUE(lvl->BoxFilled);
  ASSERT_TRUE(lvl->TickButton->activeSelf());
  g.Seconds(1.2f);
  EXPECT_NEAR(lvl->Pad->position().x, -15, 1e-3f);
  ASSERT_TRUE(g.TapObject(L.Root() + "/LevelCanvas/TickButton"));
  g.Seconds(1.5f);
  EXPECT_EQ(gameManager::instance->gameStatus, GameStatus::LevelComplete);
  // Level4 has index 4 and was opened as 5, so the next stored number is 6.
  EXPECT_EQ(g.svc.settings.GetInt(keys::Level_Number), 6);
  EXPECT_EQ(g.svc.log.Count("placed"), 4);
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "pop"), 4);  // each pick-up
  EXPECT_EQ(g.svc.log.Errors(), 0);
}

}  // namespace
}  // namespace sb
