#pragma once
// A label naming one of the game's languages the way its speakers write it ("Français") or by
// its short code ("FR"), from the game's own table of languages rather than from the catalogue:
// a grown-up looking for their language must find it whatever language the corner is in.
#include "platform/object/Component.h"

namespace sb {

class LanguageName : public Component {
 public:
  // --- authored in the scene ---
  int Language = 0;   // the stored `Language` value it names
  bool Code = false;  // the short code instead of the name

  void Awake() override;
};

}  // namespace sb
