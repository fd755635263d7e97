#pragma once
// A placing target: accepts one item with its tag; anything else shakes the background.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class ItemDetection : public Component {
 public:
  Handle<GameObject> PieceToActivate;
  std::string TagToCompare;
  Handle<GameObject> BGToShake;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sb
