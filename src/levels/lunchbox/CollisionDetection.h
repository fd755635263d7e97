#pragma once
// A slot in the lunch box. It accepts a dragged piece of its own kind the moment the piece first
// touches it, shows the real food, and counts it on the level; the lid slot closes the box.
#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/scene/Instance.h"

namespace sb {

class Collider2D;
class GameObject;
class LevelHandler;
struct FoodRow;

class CollisionDetection : public Component, public NextMoveSource {
 public:
  static inline Instance<CollisionDetection> instance;

  int PlacingHandler = 0;
  float TargetScale = 1;
  float ZoomedScale = 1.2f;
  Handle<AudioSource> PlacementSound;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void NextMoves(std::vector<NextMove>& out) const override;

  // The slot's acceptance feedback: sound, full colour, zoom.
  void ObjectPlaced();
  // The tray on stage leaves and the next one arrives.
  void AllObjectsPlaced();

  bool placed() const { return isPlaced; }

 private:
  void PlaceFood(const FoodRow& row, GameObject& piece, Collider2D& pieceCollider);
  void CloseLid(GameObject& piece, Collider2D& pieceCollider);
  void BringNextTray();
  // The level has run out of trays before the lid: close the box without it so the child can
  // still choose a sticker and finish.
  void CloseWithoutLid(LevelHandler& level, const char* why);
  LevelHandler* Level(const char* action);

  bool isPlaced = false;
};

}  // namespace sb
