#pragma once
// What both jigsaws' pieces do: lift on a press, follow the finger, and glide back home when let
// go anywhere but on their slot (the slot takes a piece the moment it touches it). The two games
// differ only in which pause flag holds the pointer back.
#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

class JigsawPiece : public Component, public NextMoveSource {
 public:
  // While set the piece ignores the pointer and stays where it is.
  bool mainCheck = false;
  int targetOrder = 105;
  static constexpr float kMissDistance =
      0.5f;  // sorting order while dragged, above every resting piece
  Handle<GameObject> Placement;
  Handle<AudioSource> TapSound;
  Handle<AudioSource> MissSound;  // a gentle "not there" as a dropped piece flies home

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  // Onto its own slot, unless it is placed, locked or gliding home.
  void NextMoves(std::vector<NextMove>& out) const override;

  // Takes the current world position as the piece's home.
  void OrgPosition();

  Vec3 homePosition() const { return OrgPos; }
  bool returningHome() const { return check; }
  bool GlidingHome() const;  // let go and not home yet

 protected:
  // The pause flag of the game this piece belongs to.
  virtual bool PointerHeld() const = 0;
  virtual void RegisterInstance() = 0;

 private:
  void ShowSlot(bool on);

  [[maybe_unused]] Vec3 screenPoint{};
  Vec3 offset{};
  Vec2 screenBounds{};
  [[maybe_unused]] float cameraOffset = 1.5f;
  bool check = false;
  [[maybe_unused]] bool rotationCheck = false;
  Vec3 OrgPos{};
  int orgOrder = 0;
};

}  // namespace sb
