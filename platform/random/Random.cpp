#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// PCG32 (XSH RR) on one fixed stream: a 64-bit LCG whose output is permuted to 32 bits.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

constexpr uint64_t Step(uint64_t state) {
  return state * kMultiplier + kIncrement;
}

constexpr RandomState Seeded(uint64_t seed) {
  // The reference seeding: one step from zero, add the seed, one more step. It spreads small
  // seeds (0, 1, 2, ...) so their sequences do not start alike.
  return RandomState{seed, Step(Step(0) + seed)};
}

constinit RandomState current = Seeded(Random::kDefaultSeed);

// The largest value of the 24 bits a float carries exactly; Value() divides by it so that both
// 0 and 1 can come out.
constexpr float kMaxFloatBits = 16777215.0f;

}  // namespace

void Random::SetSeed(uint64_t seed) {
  current = Seeded(seed);
}

uint64_t Random::Seed() {
  return current.seed;
}

RandomState Random::GetState() {
  return current;
}

void Random::SetState(const RandomState& state) {
  current = state;
}

float Random::Value() {
  return static_cast<float>(NextBits() >> 8) / kMaxFloatBits;
}

float Random::Range(float min, float max) {
  const float value = min + (max - min) * Value();
  // Rounding can step just past the far bound; the result never leaves the range.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const int64_t from = min;
  const int64_t to = max;
  if (from < to) return static_cast<int>(from + Below(static_cast<uint32_t>(to - from)));
  return static_cast<int>(from - Below(static_cast<uint32_t>(from - to)));
}

void Random::InsideUnitSphere(float& x, float& y, float& z) {
  // Rejection from the cube keeps the points uniform and needs no trigonometry, whose results
  // may differ between C libraries.
  do {
    x = Range(-1.0f, 1.0f);
    y = Range(-1.0f, 1.0f);
    z = Range(-1.0f, 1.0f);
  } while (x * x + y * y + z * z > 1.0f);
}

void Random::InsideUnitCircle(float& x, float& y) {
  do {
    x = Range(-1.0f, 1.0f);
    y = Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1.0f);
}

void Random::OnUnitSphere(float& x, float& y, float& z) {
  float lengthSquared = 0.0f;
  do {
    InsideUnitSphere(x, y, z);
    lengthSquared = x * x + y * y + z * z;
  } while (lengthSquared < 1e-6f);  // too short to give a precise direction
  const float scale = 1.0f / std::sqrt(lengthSquared);
  x *= scale;
  y *= scale;
  z *= scale;
}

uint32_t Random::NextBits() {
  const uint64_t old = current.state;
  current.state = Step(old);
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
  // Rejects the few low values that would make some results more likely than others.
  const uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const uint32_t bits = NextBits();
    if (bits >= threshold) return bits % bound;
  }
}

}  // namespace fw
