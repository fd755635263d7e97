/*
 * Computes sound effects and music from oscillators, with no recorded input. SynthesiseClip picks
 * a recipe by name, sizes a Track in seconds, adds notes to it directly or through Arpeggio and
 * MusicLoop, and returns Mix's 16-bit samples. Notes are summed into one float buffer, so they may
 * overlap and be added in any order, but Mix comes last because only then is the peak known. Noise
 * and tunes start from fixed seeds, so a given name gives the same samples on every call.
 * WavFromSamples stands apart and wraps finished samples in a header.
 */
#include "platform/sdl/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/SoundBank.h"

namespace sb {

namespace {

constexpr float kTau = 6.28318530718f;

enum class Wave { Sine, Triangle, Square, Noise };

// A mono float buffer with simple note placement; mixed down to int16 at the end.
struct Track {
  std::vector<float> s;
  // State of the noise generator. It must never be zero, since the shifts and xors in Osc would
  // then return zero for ever.
  uint32_t noise = 0x12345678u;

  explicit Track(float seconds) : s(static_cast<size_t>(seconds * kSynthRate), 0.0f) {}

  // `phase` counts whole cycles, not radians, and may grow past 1: the shapes below use its
  // fraction or rely on the sine's period. Noise ignores it and advances `noise` instead.
  float Osc(Wave w, float phase) {
    switch (w) {
      case Wave::Sine:
        return std::sin(kTau * phase);
      case Wave::Triangle: {
        float f = phase - std::floor(phase);
        // Runs from 1 at f = 0 down to -1 at f = 0.5 and back. It starts at its peak, so the
        // attack in Note is what prevents a click.
        return 4.0f * std::fabs(f - 0.5f) - 1.0f;
      }
      case Wave::Square:
        // Held to 0.6 because a square wave sounds much louder than a sine of the same peak.
        return (phase - std::floor(phase)) < 0.5f ? 0.6f : -0.6f;
      case Wave::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return float(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
  }

  // A note from `start` lasting `dur` seconds, frequency gliding from f0 to f1, with a quick
  // attack and an exponential-ish release so that notes never click.
  void Note(float start, float dur, float f0, float f1, float gain, Wave w, float attack = 0.005f,
            float decay = 4.0f) {
    size_t a = static_cast<size_t>(start * kSynthRate);
    size_t n = static_cast<size_t>(dur * kSynthRate);
    float phase = 0;
    float lp = 0;
    // A note that runs past the end of the track is cut there without its fade, so each recipe
    // leaves the track long enough for its last note.
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      float t = float(i) / kSynthRate;
      float k = float(i) / float(n);
      float f = f0 + (f1 - f0) * k;
      // Adding up the phase step by step keeps the wave continuous while the frequency glides;
      // computing it as f * t would bend the pitch too far.
      phase += f / kSynthRate;
      // Three factors: a linear attack in seconds, a decay over the note's own length (decay 4
      // leaves e^-4, about 0.02, at the end), and a straight fade over the last 5%, which brings
      // even a small decay down to silence.
      float env =
          std::min(1.0f, t / attack) * std::exp(-decay * k) * std::min(1.0f, (1.0f - k) * 20.0f);
      float v = Osc(w, phase);
      if (w == Wave::Noise) {  // a soft low-pass makes a breath rather than a hiss
        // For noise the frequency steers the filter, not the pitch: 600 gives a coefficient of
        // 0.15 (dull) and 2400 gives 0.6 (bright). The doubling afterwards makes up for level lost
        // in the filter.
        lp += (v - lp) * std::clamp(f / 4000.0f, 0.02f, 1.0f);
        v = lp * 2.0f;
      }
      s[a + i] += v * env * gain;
    }
  }

  // Scales down only when the peak exceeds 0.9: a peak of 1.8 halves everything, while a quiet
  // clip keeps the level its gains gave it. Full scale is 32000, just inside the int16 range.
  std::vector<int16_t> Mix() const {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    float norm = peak > 0.9f ? 0.9f / peak : 1.0f;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * norm, -1.0f, 1.0f) * 32000.0f));
    return out;
  }
};

// Equal temperament around note 69 = 440 Hz; 12 notes up doubles the frequency, so 81 gives 880
// Hz.
float Midi(int note) {
  return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

// Notes start `step` seconds apart and last `len`, so a `len` above `step` lets them ring into
// each other. The last one ends at start + (count - 1) * step + len, which the track has to hold.
void Arpeggio(Track& t, float start, std::initializer_list<int> notes, float step, float len,
              float gain, Wave w) {
  float at = start;
  for (int n : notes) {
    t.Note(at, len, Midi(n), Midi(n), gain, w);
    at += step;
  }
}

// A gentle loop: bass on each beat, a pentatonic tune that wanders from a seed, and a soft pad.
std::vector<int16_t> MusicLoop(uint32_t seed, float bpm, int root, const int (&chords)[4]) {
  const float beat = 60.0f / bpm;
  const int bars = 8;
  // Exactly 32 beats, 20 seconds at 96 bpm. Each note below ends before its bar does, so the
  // repeat falls on silence and no tail is cut.
  Track t(beat * 4 * bars);
  static const int kPenta[] = {0, 2, 4, 7, 9, 12, 14, 16};
  uint32_t r = seed;
  auto next = [&r] {
    // A linear congruential generator, whose low bits repeat quickly; the shift drops them before
    // the remainders below are taken.
    r = r * 1664525u + 1013904223u;
    return r >> 8;
  };
  int degree = 2;
  for (int bar = 0; bar < bars; ++bar) {
    // The four chords are semitone offsets from the root, one a bar, played twice over the eight
    // bars.
    int chord = chords[bar % 4];
    for (int b = 0; b < 4; ++b) {
      float at = (bar * 4 + b) * beat;
      t.Note(at, beat * 0.9f, Midi(root - 12 + chord), Midi(root - 12 + chord), 0.30f, Wave::Sine,
             0.01f, 2.5f);
      // The pad sounds on beats 0 and 2, four semitones above the chord's root, and its slow
      // attack keeps it behind the tune.
      if (b % 2 == 0)
        t.Note(at, beat * 1.9f, Midi(root + chord + 4), Midi(root + chord + 4), 0.05f,
               Wave::Triangle, 0.08f, 1.0f);
      // Two eighth notes a beat, with some rests; the last bar comes home to the root.
      for (int half = 0; half < 2; ++half) {
        // One draw in five is a rest. It skips the second draw and leaves `degree` alone, so the
        // tune resumes from where it stopped.
        if (next() % 5 == 0) continue;
        int step = int(next() % 3) - 1;
        // Moves at most one scale step at a time; the clamp also keeps the index inside the eight
        // entries of kPenta.
        degree = std::clamp(degree + step, 0, 7);
        int note = (bar == bars - 1 && b >= 2) ? 12 : kPenta[degree];
        t.Note(at + half * beat * 0.5f, beat * 0.45f, Midi(root + 12 + note),
               Midi(root + 12 + note), 0.16f, Wave::Triangle, 0.01f, 3.0f);
      }
    }
  }
  return t.Mix();
}

}  // namespace

std::vector<int16_t> SynthesiseClip(std::string_view name) {
  // The bank decides which names exist: a recipe added below stays unreachable until IsKnownClip
  // accepts its name.
  if (!IsKnownClip(name)) return {};
  const std::string n(name);
  if (n == "click") {
    Track t(0.06f);
    t.Note(0, 0.05f, 1400, 900, 0.7f, Wave::Sine, 0.001f, 6);
    return t.Mix();
  }
  if (n == "pop") {
    Track t(0.14f);
    t.Note(0, 0.12f, 320, 980, 0.8f, Wave::Sine, 0.002f, 5);
    return t.Mix();
  }
  if (n == "place") {
    Track t(0.2f);
    t.Note(0, 0.16f, 240, 200, 0.7f, Wave::Triangle, 0.002f, 6);
    t.Note(0.03f, 0.14f, 660, 660, 0.3f, Wave::Sine, 0.002f, 6);
    return t.Mix();
  }
  if (n == "success") {
    Track t(0.6f);
    Arpeggio(t, 0, {72, 76, 79, 84}, 0.09f, 0.25f, 0.45f, Wave::Triangle);
    return t.Mix();
  }
  if (n == "wrong") {
    Track t(0.45f);
    t.Note(0, 0.2f, Midi(64), Midi(63), 0.35f, Wave::Square, 0.005f, 2);
    t.Note(0.2f, 0.25f, Midi(59), Midi(58), 0.35f, Wave::Square, 0.005f, 2);
    return t.Mix();
  }
  if (n == "nothere") {
    // Two soft falling notes, "uh-uh": kind, not a buzzer.
    Track t(0.42f);
    t.Note(0, 0.16f, Midi(69), Midi(68), 0.3f, Wave::Sine, 0.01f, 3);
    t.Note(0.2f, 0.2f, Midi(64), Midi(62), 0.3f, Wave::Sine, 0.01f, 3);
    return t.Mix();
  }
  if (n == "boing") {
    // A spring: a rising slide that wobbles back down.
    Track t(0.5f);
    t.Note(0, 0.12f, 180, 520, 0.5f, Wave::Triangle, 0.003f, 2);
    t.Note(0.12f, 0.34f, 520, 240, 0.45f, Wave::Triangle, 0.003f, 4);
    // Starts 10 Hz above the slide before it, so the two beat against each other and give the
    // wobble.
    t.Note(0.12f, 0.3f, 530, 250, 0.15f, Wave::Sine, 0.003f, 4);
    return t.Mix();
  }
  if (n == "complete") {
    Track t(1.8f);
    Arpeggio(t, 0, {67, 72, 76, 79}, 0.12f, 0.3f, 0.4f, Wave::Triangle);
    // A held chord that enters while the arpeggio's last note still rings, and ends at 1.7 s of
    // the 1.8 s track.
    for (int note : {72, 76, 79, 84})
      t.Note(0.5f, 1.2f, Midi(note), Midi(note), 0.22f, Wave::Triangle, 0.01f, 2);
    return t.Mix();
  }
  if (n == "fanfare") {
    // Trumpet-like calls rising to a held chord: the whole game is won.
    Track t(1.95f);
    Arpeggio(t, 0, {60, 64, 67, 72}, 0.1f, 0.16f, 0.35f, Wave::Square);
    Arpeggio(t, 0.45f, {67, 72, 76, 79}, 0.09f, 0.16f, 0.35f, Wave::Square);
    for (int note : {72, 76, 79, 84, 88})
      t.Note(0.85f, 1.05f, Midi(note), Midi(note), 0.18f, Wave::Triangle, 0.01f, 2);
    return t.Mix();
  }
  if (n == "fail") {
    Track t(1.6f);
    Arpeggio(t, 0, {67, 65, 64}, 0.3f, 0.32f, 0.4f, Wave::Triangle);
    t.Note(0.9f, 0.7f, Midi(62), Midi(60), 0.4f, Wave::Triangle, 0.01f, 2);
    return t.Mix();
  }
  if (n == "whoosh" || n == "swipe") {
    float len = n == "whoosh" ? 0.35f : 0.22f;
    Track t(len);
    // The attack takes 40% of the length, so the noise swells as the filter opens and then dies
    // away.
    t.Note(0, len, 600, 2400, 0.9f, Wave::Noise, len * 0.4f, 3);
    return t.Mix();
  }
  if (n == "tick") {
    Track t(0.03f);
    t.Note(0, 0.025f, 2000, 1800, 0.5f, Wave::Sine, 0.0005f, 8);
    return t.Mix();
  }
  if (n == "beep") {
    Track t(0.12f);
    t.Note(0, 0.1f, 880, 880, 0.5f, Wave::Sine, 0.003f, 2);
    return t.Mix();
  }
  if (n == "star") {
    Track t(0.5f);
    Arpeggio(t, 0, {88, 91, 96}, 0.07f, 0.3f, 0.3f, Wave::Sine);
    return t.Mix();
  }
  if (n == "sparkle") {
    Track t(0.7f);
    Arpeggio(t, 0, {96, 100, 93, 98, 103, 100}, 0.06f, 0.25f, 0.2f, Wave::Sine);
    return t.Mix();
  }
  if (n == "unlock") {
    Track t(0.7f);
    t.Note(0, 0.05f, 1200, 600, 0.5f, Wave::Square, 0.001f, 6);
    Arpeggio(t, 0.1f, {72, 76, 79}, 0.1f, 0.3f, 0.4f, Wave::Triangle);
    return t.Mix();
  }
  if (n == "switch") {
    Track t(0.12f);
    t.Note(0, 0.04f, 1800, 1200, 0.5f, Wave::Square, 0.0005f, 8);
    t.Note(0.02f, 0.09f, 160, 120, 0.6f, Wave::Sine, 0.002f, 5);
    return t.Mix();
  }
  if (n == "coin") {
    Track t(0.4f);
    t.Note(0, 0.08f, Midi(83), Midi(83), 0.35f, Wave::Square, 0.001f, 1);
    t.Note(0.08f, 0.3f, Midi(88), Midi(88), 0.35f, Wave::Square, 0.001f, 3);
    return t.Mix();
  }
  if (n == "music_splash") return MusicLoop(7, 96, 60, {0, 5, 7, 5});
  if (n == "music_menu") return MusicLoop(11, 104, 62, {0, 9, 5, 7});
  if (n == "music_gameplay") return MusicLoop(23, 112, 60, {0, 7, 9, 5});
  if (n == "music_minigame") return MusicLoop(42, 126, 65, {0, 5, 0, 7});
  // A clip the bank lists but nobody composed yet still makes a friendly sound.
  Track t(0.15f);
  t.Note(0, 0.12f, 660, 880, 0.5f, Wave::Sine);
  return t.Mix();
}

// Writes the 44-byte header and the data byte by byte, low byte first, so the result doesn't
// depend on the host's byte order. No samples still give a valid header.
std::vector<uint8_t> WavFromSamples(const std::vector<int16_t>& samples, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out(44 + dataBytes);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
  };
  std::memcpy(&out[0], "RIFF", 4);
  // The size after this field: 1000 samples make 2000 data bytes, 2036 here and 2044 in the whole
  // file.
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, uint32_t(rate));
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
  // 16-bit mono and must change together.
  put32(28, uint32_t(rate) * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) put16(44 + i * 2, uint16_t(samples[i]));
  return out;
}

}  // namespace sb
