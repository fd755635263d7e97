#pragma once
// One tappable item of the hunt's picture. Its tag says what a tap means: a wanted kind counts
// once and shrinks away, a "Misc" distractor shakes and sounds wrong on every tap, anything else
// does nothing. The item needs a 2D collider to receive the press.
#include "core/NextMove.h"
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Effects.h"

namespace sb {

template <class T>
class TypeBuilder;

class ItemTap : public Component, public NextMoveSource {
 public:
  static constexpr const char* kMiscTag = "Misc";

  Handle<ParticleSystem> ParticlesToPlay;
  Handle<AudioSource> CompletionSound;
  Handle<AudioSource> WrongSound;

  static void Bind(TypeBuilder<ItemTap>& type);
  void OnMouseDown() override;
  // An item of a kind still on the list, not counted yet.
  void NextMoves(std::vector<NextMove>& out) const override;
  bool tapped() const { return istapped; }

 private:
  bool istapped = false;  // counted already
};

}  // namespace sb
