#pragma once
// A matching target: accepts one piece with its tag, then shows its own picture and goes quiet.
#include <string>

#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class FruitPieceDetection : public Component, public NextMoveSource {
 public:
  Handle<GameObject> PieceToActivate;
  Handle<AudioSource> SuccessSound;
  std::string TagToCompare;

  void OnTriggerEnter2D(Collider2D& other) override;
  void NextMoves(std::vector<NextMove>& out) const override;
};

}  // namespace sb
