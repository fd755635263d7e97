#pragma once
// A matching target: accepts one piece with its tag, then shows its own picture and goes quiet.
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace sb {

class FruitPieceDetection : public Component {
 public:
  Handle<GameObject> PieceToActivate;
  Handle<AudioSource> SuccessSound;
  std::string TagToCompare;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sb
