#pragma once
// The bot's own dice, apart from the game's: the same seed plays the same child, whatever the
// game draws for itself. Only raw engine output is used, so every standard library agrees.
#include <cstdint>
#include <random>
#include <vector>

namespace sb {

class BotRandom {
 public:
  explicit BotRandom(uint32_t seed) : engine_(seed ^ 0x5eed'b07u) {}

  // A whole number in [lo, hi).
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(engine_() % static_cast<uint32_t>(hi - lo));
  }
  // A number in [lo, hi].
  float Uniform(float lo, float hi) {
    float t = static_cast<float>(engine_() >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
  }
  bool Chance(float p) { return Uniform(0, 1) < p; }
  template <class T>
  T& Pick(std::vector<T>& v) {
    return v[static_cast<size_t>(Range(0, static_cast<int>(v.size())))];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace sb
