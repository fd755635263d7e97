#pragma once
// The short haptic emphasis pulse that answers a child's right move.

namespace sb {

class World;

constexpr float kEmphasisAmplitude = 0.4f;
constexpr float kEmphasisFrequency = 0.0f;

// Plays the pulse when the stored "Vibration" is exactly 1; does nothing without haptics.
void PlayEmphasisPulse(World& world);

}  // namespace sb
