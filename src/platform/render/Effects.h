#pragma once
// Particle bursts, two-point lines and the two sprite effects. The desktop backend draws them.
#include <string>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace sb {

class ParticleSystem : public Component {
 public:
  std::string sprite = "✨";  // what each particle looks like
  Color color = Color::White();
  int count = 24;
  float duration = 1.0f;
  float speed = 4.0f;  // world units per second
  float size = 0.4f;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  int playCount() const { return playCount_; }
  double startedAt() const { return startedAt_; }

  void Awake() override;

 private:
  int playCount_ = 0;
  double startedAt_ = -1;
  bool stopped_ = true;
};

class LineRenderer : public Component {
 public:
  Vec3 start{}, end{};
  Color startColor = Color::White(), endColor = Color::White();
  float startWidth = 0.1f, endWidth = 0.1f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  void SetPosition(int index, Vec3 p) { (index == 0 ? start : end) = p; }
  Vec3 GetPosition(int index) const { return index == 0 ? start : end; }
};

// A moving glint across the sprite.
class ShinyEffect : public Component {
 public:
  float speed = 1.0f;
  Color color{1, 1, 1, 0.6f};
};

// A soft squash-and-stretch wobble of the sprite.
class JellyEffect : public Component {
 public:
  float amplitude = 0.06f;
  float frequency = 3.0f;
};

}  // namespace sb
