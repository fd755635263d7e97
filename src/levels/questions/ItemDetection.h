#pragma once
// A placing target: accepts one item with its tag; anything else shakes the background.
#include <string>

#include "core/NextMove.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class ItemDetection : public Component, public NextMoveSource {
 public:
  Handle<GameObject> PieceToActivate;
  std::string TagToCompare;
  Handle<GameObject> BGToShake;

  void OnTriggerEnter2D(Collider2D& other) override;
  void NextMoves(std::vector<NextMove>& out) const override;
};

}  // namespace sb
