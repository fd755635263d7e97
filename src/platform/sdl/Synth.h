#pragma once
// Our own small synthesiser: every clip of the sound bank as 16-bit mono samples, made at start-up
// (no sound files to ship). Effects are a few hundred milliseconds; music clips are seamless loops.
#include <cstdint>
#include <string_view>
#include <vector>

namespace sb {

constexpr int kSynthRate = 44100;
// Raise it with every change to what a clip sounds like: clips kept from another version are
// made again.
constexpr int kSynthVersion = 1;

// Samples of a clip of the sound bank; empty for names the bank does not know.
std::vector<int16_t> SynthesiseClip(std::string_view name);

// The same samples as a complete WAV file in memory (what SDL_mixer loads).
std::vector<uint8_t> WavFromSamples(const std::vector<int16_t>& samples, int rate = kSynthRate);

}  // namespace sb
