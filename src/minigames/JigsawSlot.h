#pragma once
// A piece's place on the board, shared by both jigsaws. A piece tagged "PuzzlePiece" that touches
// the slot while dragged is taken at once: the slot shows the picture in full colour, pops, and
// the game counts the placement.
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Effects.h"

namespace sb {

class Collider2D;

class JigsawSlot : public Component {
 public:
  static constexpr const char* kPieceTag = "PuzzlePiece";

  Handle<AudioSource> SoundToPlay;
  Handle<ParticleSystem> ParticlesToPlay;

  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  // Tells the game's controller that one more piece is in place.
  virtual void CountPlacement() = 0;
};

}  // namespace sb
