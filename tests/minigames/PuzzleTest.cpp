#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "minigames/DragPieces.h"
#include "minigames/PuzzleManager.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/render/Effects.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb::testing {
namespace {

// The order in which the scene offers its pieces: (row, column), three to a set.
constexpr int kOffered[16][2] = {{3, 0}, {0, 2}, {1, 1}, {2, 3}, {0, 0}, {3, 2}, {1, 3}, {2, 0},
                                 {0, 1}, {3, 3}, {1, 0}, {2, 2}, {0, 3}, {3, 1}, {2, 1}, {1, 2}};

std::string Cell(int k) {
  return std::to_string(kOffered[k][0]) + "_" + std::to_string(kOffered[k][1]);
}

// The jigsaw scene as the child gets it, driven with the pointer.
class Puzzle : public ::testing::Test {
 protected:
  HeadlessGame g;

  void SetUp() override {
    RegisterGameTypes();
    ASSERT_TRUE(g.Load("05Puzzle")) << ::testing::PrintToString(g.w().lastLoadErrors());
  }

  PuzzleManager& pm() { return *PuzzleManager::instance.Get(); }
  GameObject* Piece(int k) {
    return g.Find("Sets/Set" + std::to_string(k / 3) + "/Piece_" + Cell(k));
  }
  GameObject* Slot(int k) { return g.Find("Board/Slots/Slot_" + Cell(k)); }
  bool Shown(const std::string& path) {
    GameObject* o = g.Find(path);
    return o && o->activeInHierarchy();
  }
  // Past the instruction pop-up, with the first set in the tray.
  void Begin() {
    g.Seconds(3.1f);
    ASSERT_TRUE(g.TapObject("PopUpCanvas/InstructionPopup/Card/OK"));
  }
  // Drags piece k onto its slot; the slot takes it on the way.
  void Place(int k) {
    ASSERT_NE(Piece(k), nullptr) << k;
    g.Drag(g.ScreenPointOf(*Piece(k)), g.ScreenPointOf(*Slot(k)), 10);
    g.Frames(1);
  }
  Vec2 Screen(Vec3 world) { return g.WorldToScreen(world); }
};

TEST_F(Puzzle, ReleasedAwayFromItsSlotThePieceGlidesHomeAtFifteenTimesTheFrameTime) {
  const struct {
    const char* label;
    float dt;
    float share;  // of the way home covered in one frame
  } cases[] = {{"60 fps", 1 / 60.0f, 0.25f}, {"30 fps", 1 / 30.0f, 0.5f}, {"slow frame", 0.1f, 1}};
  Begin();
  for (int k = 0; k < 3; ++k) {
    const auto& c = cases[k];
    SCOPED_TRACE(c.label);
    GameObject& piece = *Piece(k);
    Vec3 home = piece.position();
    g.w().input.PointerDown(g.ScreenPointOf(piece));
    g.Frames(1);
    g.w().input.PointerMove(Screen({home.x, -0.5f, 0}));  // over the board, not on its slot
    g.Frames(1);
    EXPECT_TRUE(Slot(k)->activeSelf());  // shown while its piece is held
    Vec3 away = piece.position();
    g.w().input.PointerUp(Screen({home.x, -0.5f, 0}));
    g.Frames(1, c.dt);
    EXPECT_FALSE(Slot(k)->activeSelf());
    EXPECT_NEAR(piece.position().y, away.y + (home.y - away.y) * c.share, 1e-3f);
    g.Seconds(1);
    EXPECT_NEAR(piece.position().y, home.y, 1e-3f);
    EXPECT_EQ(pm().PlacedPiecesNumber, 0);
  }
}

TEST_F(Puzzle, TouchingItsSlotWhileDraggedPlacesThePieceAtOnceWithAPop) {
  Begin();
  GameObject* slot = Slot(0);
  g.w().input.PointerDown(g.ScreenPointOf(*Piece(0)));
  g.Frames(1);
  g.w().input.PointerMove(g.ScreenPointOf(*slot));  // still held
  g.Frames(2);
  EXPECT_EQ(Piece(0), nullptr);
  EXPECT_EQ(pm().PlacedPiecesNumber, 1);
  EXPECT_TRUE(slot->activeSelf());
  const Color c = slot->GetComponent<SpriteRenderer>()->color;
  EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f);
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "place"), 1);
  EXPECT_TRUE(g.Find("Effects/PlaceSparkle")->GetComponent<ParticleSystem>()->isPlaying());
  g.Seconds(0.22f);
  EXPECT_NEAR(slot->localScale().x, 1.3f, 0.03f);
  g.Seconds(0.55f);
  EXPECT_NEAR(slot->localScale().x, 1.0f, 1e-3f);
  // The release that follows finds no piece and leaves the slot shown.
  g.w().input.PointerUp(g.ScreenPointOf(*slot));
  g.Frames(1);
  EXPECT_TRUE(slot->activeSelf());
}

TEST_F(Puzzle, EveryThirdPlacementBringsTheNextSetWhichCannotBeLiftedBeforeItArrives) {
  Begin();
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE("placement " + std::to_string(k + 1));
    Place(k);
    if ((k + 1) % 3 != 0) continue;
    const int next = (k + 1) / 3;
    EXPECT_EQ(pm().ActiveSet, next);
    EXPECT_FALSE(Shown("Sets/Set" + std::to_string(next - 1)));
    // On its way in: a press does not lift it and shows no slot.
    g.Seconds(0.5f);
    GameObject& arriving = *Piece(k + 1);
    Vec3 before = arriving.position();
    g.Drag(g.ScreenPointOf(arriving), Screen({0, 0, 0}), 3);
    EXPECT_FALSE(Slot(k + 1)->activeSelf());
    g.Seconds(0.55f);
    EXPECT_NEAR(g.Find("Sets/Set" + std::to_string(next))->position().y, -2.5f, 1e-3f);
    EXPECT_GT(std::fabs(arriving.position().x - before.x), 1.0f);  // it did fly in
  }
  EXPECT_FALSE(g.svc.log.Contains("puzzle solved"));
}

TEST_F(Puzzle, TheSixteenthPlacementSolvesThePuzzleAndThePanelFollowsTwoSecondsLater) {
  Begin();
  for (int k = 0; k < 16; ++k) {
    Place(k);
    if ((k + 1) % 3 == 0) g.Seconds(1.05f);
  }
  EXPECT_EQ(g.svc.log.Count("puzzle solved"), 1);
  EXPECT_FALSE(Shown("GameCanvas/HUD"));
  EXPECT_TRUE(g.Find("Effects/ConfettiLeft")->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_FALSE(pm().isGamePaused);
  g.Seconds(1.9f);
  EXPECT_FALSE(Shown("PopUpCanvas/LevelCompletePanel"));
  g.Seconds(0.15f);
  EXPECT_TRUE(Shown("PopUpCanvas/LevelCompletePanel"));
  EXPECT_EQ(g.svc.recorder.Count("audio.play", "complete"), 1);
  pm().ChangingSet();  // a stray call afterwards changes nothing
  EXPECT_EQ(g.svc.log.Count("puzzle solved"), 1);
}

// Children who cannot read yet hear the instructions when the pop-up opens, unless sound is off.
TEST_F(Puzzle, TheInstructionPopUpReadsItsLineAloudOnceWithSoundOn) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE(sound);
    g.svc.recorder.Clear();
    g.svc.settings.SetInt("Sound", sound);
    ASSERT_TRUE(g.Load("05Puzzle"));
    g.Frames(2);
    ASSERT_TRUE(Shown("PopUpCanvas/InstructionPopup"));
    EXPECT_EQ(g.svc.recorder.Count("audio.speak"), sound);
    EXPECT_EQ(g.svc.recorder.Count("audio.speak", "Drag each piece to its place in the picture!"),
              sound);
    Begin();
    EXPECT_EQ(g.svc.recorder.Count("audio.speak"), sound);  // not again once the game runs
  }
}

TEST_F(Puzzle, PauseDoesNothingUnderTheInstructionsAndHoldsTheGameAfterThem) {
  g.Frames(2);
  EXPECT_TRUE(Shown("PopUpCanvas/InstructionPopup"));
  pm().Pause();
  EXPECT_FALSE(Shown("PopUpCanvas/PausePanel"));
  EXPECT_EQ(g.w().time.timeScale, 1.0f);
  EXPECT_EQ(g.svc.recorder.Count("ads.interstitial"), 0);

  Begin();
  EXPECT_FALSE(Shown("PopUpCanvas/InstructionPopup"));
  ASSERT_TRUE(g.TapObject("GameCanvas/HUD/PauseButton"));
  EXPECT_TRUE(Shown("PopUpCanvas/PausePanel"));
  EXPECT_FALSE(Shown("GameCanvas/HUD"));
  EXPECT_EQ(g.w().time.timeScale, 0.0f);
  EXPECT_EQ(g.svc.recorder.Count("ads.interstitial"), 1);
  // Paused, a press lifts nothing.
  Vec3 home = Piece(0)->position();
  g.Drag(g.ScreenPointOf(*Piece(0)), Screen({0, 0, 0}), 3);
  EXPECT_NEAR(Piece(0)->position().x, home.x, 1e-4f);
  ASSERT_TRUE(g.TapObject("PopUpCanvas/PausePanel/Card/Buttons/Resume"));
  EXPECT_TRUE(Shown("GameCanvas/HUD"));
  EXPECT_EQ(g.w().time.timeScale, 1.0f);
}

TEST_F(Puzzle, AReleaseWhilePausedIsHonouredAndTheGlideWaitsForTheResume) {
  Begin();
  GameObject& piece = *Piece(0);
  Vec3 home = piece.position();
  g.w().input.PointerDown(g.ScreenPointOf(piece));
  g.Frames(1);
  g.w().input.PointerMove(Screen({home.x, -0.5f, 0}));
  g.Frames(1);
  pm().Pause();
  g.w().input.PointerUp(Screen({home.x, -0.5f, 0}));
  g.Frames(5);
  EXPECT_FALSE(Slot(0)->activeSelf());
  EXPECT_TRUE(piece.GetComponent<DragPieces>()->returningHome());
  EXPECT_NEAR(piece.position().y, -0.5f, 1e-3f);  // time stands still
  pm().Resume();
  g.Seconds(1);
  EXPECT_NEAR(piece.position().y, home.y, 1e-3f);
}

TEST_F(Puzzle, EachWayOutLeavesOnceThroughTheLoadingPanel) {
  const struct {
    const char* label;
    const char* button;
    bool fromGameplay;
    const char* scene;
  } cases[] = {{"next, from the menu", "Next", false, "04Gameplay"},
               {"next, from the gameplay scene", "Next", true, "04Gameplay"},
               {"menu", "Menu", false, "02MainMenu"},
               {"retry", "Retry", false, "05Puzzle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game;
    PuzzleManager::isLandedFromGP = c.fromGameplay;
    gameManager::gamePaused = true;  // as left by a paused gameplay scene
    ASSERT_TRUE(game.Load("05Puzzle"));
    game.Frames(1);
    EXPECT_FALSE(gameManager::gamePaused);
    PuzzleManager& m = *PuzzleManager::instance.Get();
    m.InstructionPopup_OkPressed();
    m.Pause();
    game.svc.recorder.Clear();
    game.w().SendMessage(m.gameObject(), c.button, {});
    game.w().SendMessage(m.gameObject(), c.button, {});  // a second press while it loads
    EXPECT_EQ(game.svc.recorder.Count("audio.play", "click"), 1);
    EXPECT_EQ(game.w().time.timeScale, 1.0f);
    EXPECT_FALSE(m.isGamePaused);
    EXPECT_TRUE(game.Find("LoadingCanvas/Loading")->activeSelf());
    game.Seconds(7.2f);
    EXPECT_EQ(game.w().activeSceneName(), c.scene);
    EXPECT_EQ(game.w().sceneLoads(), 2);  // this scene, then the one left for
  }
}

// Scene data that breaks the sets of three must not leave the child stuck.
TEST_F(Puzzle, AShortSetOrAPieceWithoutItsSlotNeverHoldsThePuzzleUp) {
  // The first set loses a piece; a piece of the second has no slot.
  g.w().Destroy(Piece(2));
  Piece(3)->GetComponent<DragPieces>()->Placement = Handle<GameObject>();
  Begin();
  Place(0);
  Place(1);
  EXPECT_EQ(pm().ActiveSet, 1);
  g.Seconds(1.05f);
  // Pressing the piece without a slot neither crashes nor counts.
  g.Drag(g.ScreenPointOf(*Piece(3)), Screen({0, 0, 0}), 3);
  EXPECT_EQ(pm().PlacedPiecesNumber, 2);
  Place(4);
  Place(5);
  EXPECT_EQ(pm().ActiveSet, 2);
  for (int k = 6; k < 16; ++k) {
    g.Seconds(1.05f);
    Place(k);
  }
  EXPECT_EQ(pm().PlacedPiecesNumber, 14);
  EXPECT_EQ(g.svc.log.Count("puzzle solved"), 1);
  g.Seconds(2.1f);
  EXPECT_TRUE(Shown("PopUpCanvas/LevelCompletePanel"));
}

}  // namespace
}  // namespace sb::testing
