#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

constexpr float kHalfPi = mathf::kPi * 0.5f;
// The usual overshoot of a back ease: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
// Full swings of the flash ease; an odd count of half swings ends it on the end value.
constexpr int kFlashes = 3;

float Cube(float v) {
  return v * v * v;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The end points are exact by construction, not by the rounding of each formula.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2.0f - t);
    case Ease::kInOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::kInCubic:
      return Cube(t);
    case Ease::kOutCubic:
      return 1.0f - Cube(1.0f - t);
    case Ease::kInOutCubic:
      return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(1.0f - t);
    case Ease::kInSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::kOutSine:
      return std::sin(t * kHalfPi);
    case Ease::kInOutSine:
      return 0.5f * (1.0f - std::cos(t * mathf::kPi));
    case Ease::kOutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * Cube(u) + kBackOvershoot * u * u;
    }
    case Ease::kFlash:
      // A cosine that swings start -> end -> start ... and lands on the end at t = 1: it sits on
      // the start value at t = 2k / (2n - 1) and on the end value at the odd multiples.
      return 0.5f * (1.0f - std::cos(static_cast<float>(2 * kFlashes - 1) * mathf::kPi * t));
  }
  return t;
}

}  // namespace fw
