// A food piece under the finger: lifted while held, frozen while paused, gliding home when
// dropped where no slot takes it.
#include <gtest/gtest.h>

#include "MiniLevel.h"

namespace sb {
namespace {

using namespace test;

struct OnePiece {
  MiniLevel L;
  GameObject* piece = nullptr;
  SpriteRenderer* sprite = nullptr;
  Vec3 home;
  OnePiece() {
    GameObject& tray = L.Tray("BreadTray", true);
    piece = &L.Piece(tray, "Bread", -2);
    sprite = piece->GetComponent<SpriteRenderer>();
    L.g.Frames(3);
    home = piece->position();
    L.g.svc.recorder.Clear();
  }
};

TEST(DragObjects, LiftsThePieceAndFollowsTheFingerAtItsGrip) {
  OnePiece p;
  const Vec3 grip = p.home + Vec3{0.3f, -0.2f, 0};
  Press(p.L.g, grip);
  EXPECT_EQ(p.sprite->sortingLayerName, "DragLayer");
  EXPECT_EQ(p.sprite->sortingOrder, 40);
  EXPECT_EQ(p.L.g.svc.recorder.Count("audio.play", "pop"), 1);
  MoveTo(p.L.g, {1, 1, 0});
  const Vec3 expected = Vec3{1, 1, 0} - Vec3{0.3f, -0.2f, 0};
  EXPECT_NEAR(p.piece->position().x, expected.x, 1e-3f);
  EXPECT_NEAR(p.piece->position().y, expected.y, 1e-3f);
}

TEST(DragObjects, DoesNothingWhileTheGameIsPaused) {
  OnePiece p;
  gameManager::gamePaused = true;
  Press(p.L.g, p.home);
  MoveTo(p.L.g, {2, 2, 0});
  Release(p.L.g, {2, 2, 0});
  p.L.g.Seconds(0.5f);
  EXPECT_EQ(p.piece->position(), p.home);
  EXPECT_EQ(p.sprite->sortingLayerName, "Default");
  EXPECT_EQ(p.sprite->sortingOrder, 3);
  EXPECT_EQ(p.L.g.svc.recorder.Count("audio.play"), 0);
}

// Let go away from any slot: each frame covers a sixth of what is left at 60 fps, drawn on the
// "Default" layer again; the lifted order stays for 0.25 s.
TEST(DragObjects, AWrongDropGlidesHomeAndDropsItsOrderAQuarterSecondLater) {
  OnePiece p;
  const Vec3 away{2, 3, 0};
  Press(p.L.g, p.home);
  MoveTo(p.L.g, away);
  Release(p.L.g, away);
  EXPECT_EQ(p.L.g.svc.recorder.Count("audio.play", "pop"), 2);
  EXPECT_EQ(p.sprite->sortingLayerName, "Default");
  float left = Distance(p.piece->position(), p.home);
  EXPECT_NEAR(left, Distance(away, p.home) * 5.0f / 6.0f, 1e-3f);
  for (int i = 0; i < 5; ++i) {
    p.L.g.Frames(1);
    float now = Distance(p.piece->position(), p.home);
    EXPECT_NEAR(now, left * 5.0f / 6.0f, 1e-3f);
    left = now;
  }
  // Six frames after the release so far; the lifted order holds until a quarter second.
  p.L.g.Frames(8);
  EXPECT_EQ(p.sprite->sortingOrder, 40);
  p.L.g.Frames(2);
  EXPECT_EQ(p.sprite->sortingOrder, 3);
  p.L.g.Seconds(1.0f);
  EXPECT_NEAR(Distance(p.piece->position(), p.home), 0, 1e-3f);
}

TEST(DragObjects, AFrozenPieceCannotBePickedUp) {
  OnePiece p;
  ButtonsPopTween::instance->DisbaleDragComponent();
  Press(p.L.g, p.home);
  MoveTo(p.L.g, {2, 2, 0});
  EXPECT_EQ(p.piece->position(), p.home);
  EXPECT_EQ(p.sprite->sortingLayerName, "Default");
}

}  // namespace
}  // namespace sb
