#pragma once
// The bucket of the catch game: every falling item that drops into it scores one; the 60th
// catch wins. It needs a box-shaped 2D trigger collider, which also takes the presses that
// SwipeBucket follows.
#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Effects.h"
#include "platform/ui/UI.h"

namespace sb {

template <class T>
class TypeBuilder;
class FallingObject;

class BucketController : public Component {
 public:
  static constexpr int kCatchesToWin = 60;

  Handle<Text> Score;
  Handle<ParticleSystem> MagicParticles;
  Handle<AudioSource> CatchSound;
  Handle<AudioSource> CompletionSound;

  static void Bind(TypeBuilder<BucketController>& type);
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void HandleObjectCatch(FallingObject& fallingObject);
  int caught() const { return score; }

 private:
  int score = 0;
  bool isGameCompleted = false;
};

}  // namespace sb
