#pragma once
// The strip below the bucket: every falling item that reaches it costs a life and hides a
// heart, from the last to the first; with no lives left the failure pop-up shows.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

template <class T>
class TypeBuilder;

class MissObjectsDetection : public Component {
 public:
  static constexpr const char* kFallingTag = "FallingObject";

  Handle<Text> LivesText;
  Handle<GameObject> Spawner;
  std::vector<Handle<GameObject>> Hearts;  // one per life
  Handle<AudioSource> ItemMissedSound;
  float graceSeconds = 0;  // misses in the first seconds of play cost no heart

  static void Bind(TypeBuilder<MissObjectsDetection>& type);
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  int Lives = 3;
  bool isGameOver = false;
  float startedAt_ = 0;
};

}  // namespace sb
