#pragma once
// The autopilot's own dice: its hesitations and wobbles are random but repeat with the seed,
// and drawing them leaves the game's own random sequence alone.

#include <cstdint>

namespace app {

/// A small seeded generator (xorshift64*).
class PilotDice {
 public:
  explicit PilotDice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
  }

  /// A number in [0, 1).
  float Unit() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(bits >> 40) / 16777216.0f;
  }
  /// A number between `min` and `max`.
  float Range(float min, float max) { return min + (max - min) * Unit(); }

 private:
  uint64_t state_;
};

}  // namespace app
