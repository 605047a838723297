/*
 * Samples the easing function Evaluate directly, with no engine or tween running. One table drives
 * the exact end values and the clamping for twelve curves; a second drives the steady rise, the
 * quarter-time shape and the mirror symmetry for ten of them. Ease::kOutBack and Ease::kFlash are
 * not in the second table because they rise and fall, and each has its own test.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace fw {
namespace {

// Listed by hand: a curve added to Ease has its ends checked only once it also stands here.
constexpr std::array kAllEases = {Ease::kLinear,     Ease::kInQuad,  Ease::kOutQuad,
                                  Ease::kInOutQuad,  Ease::kInCubic, Ease::kOutCubic,
                                  Ease::kInOutCubic, Ease::kInSine,  Ease::kOutSine,
                                  Ease::kInOutSine,  Ease::kOutBack, Ease::kFlash};

TEST(Ease, EveryCurveStartsExactlyAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared exactly, not within a tolerance, so a formula that lands on 0.9999999 at the end
    // fails.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // Outside 0..1 the progress is clamped.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

// Where a curve stands at a quarter of its time against linear: ease-ins lag, ease-outs lead.
enum class Shape { kLinear, kBelow, kAbove };

TEST(Ease, SmoothCurvesRiseSteadilyAndHaveTheirShape) {
  const struct {
    Ease ease;
    Shape atQuarter;
    bool symmetric;  // the in-out curves mirror about the middle
  } cases[] = {
      {Ease::kLinear, Shape::kLinear, true},    {Ease::kInQuad, Shape::kBelow, false},
      {Ease::kOutQuad, Shape::kAbove, false},   {Ease::kInOutQuad, Shape::kBelow, true},
      {Ease::kInCubic, Shape::kBelow, false},   {Ease::kOutCubic, Shape::kAbove, false},
      {Ease::kInOutCubic, Shape::kBelow, true}, {Ease::kInSine, Shape::kBelow, false},
      {Ease::kOutSine, Shape::kAbove, false},   {Ease::kInOutSine, Shape::kBelow, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      const float value = Evaluate(c.ease, static_cast<float>(i) / 1000.0f);
      // A failed ASSERT leaves the whole test, so the curves after the broken one go unchecked in
      // that run.
      ASSERT_GE(value, previous) << "at step " << i;
      ASSERT_LE(value, 1.0f);
      previous = value;
    }
    const float quarter = Evaluate(c.ease, 0.25f);
    switch (c.atQuarter) {
      case Shape::kLinear:
        EXPECT_FLOAT_EQ(quarter, 0.25f);
        break;
      case Shape::kBelow:
        EXPECT_LT(quarter, 0.25f);
        break;
      case Shape::kAbove:
        EXPECT_GT(quarter, 0.25f);
        break;
    }
    if (c.symmetric) {
      // Mirrored moments must add up to 1, as 0.18 and 0.82 do for a quadratic in-out.
      EXPECT_NEAR(Evaluate(c.ease, 0.3f) + Evaluate(c.ease, 0.7f), 1.0f, 1e-5f);
      EXPECT_NEAR(Evaluate(c.ease, 0.5f), 0.5f, 1e-6f);
    }
  }
}

TEST(Ease, OutBackOvershootsTheEndThenSettlesOnIt) {
  float highest = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    highest = std::fmax(highest, Evaluate(Ease::kOutBack, static_cast<float>(i) / 100.0f));
  }
  // The peak must pass the end by more than 5% and less than 20%.
  EXPECT_GT(highest, 1.05f);
  EXPECT_LT(highest, 1.2f);
}

TEST(Ease, FlashBlinksBetweenStartAndEndSeveralTimes) {
  // Count the returns to the start (near 0) and the visits to the end (near 1) strictly
  // inside the tween.
  int atStart = 0;
  int atEnd = 0;
  // True from the outset because the curve begins at 0; otherwise the first samples would count as
  // a return.
  bool nearStart = true;
  bool nearEnd = false;
  for (int i = 1; i < 1000; ++i) {
    const float value = Evaluate(Ease::kFlash, static_cast<float>(i) / 1000.0f);
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Only entering a zone counts, since the flags hold the previous sample's state. The samples
    // 0.005, 0.02, 0.995, 0.997, 0.5, 0.004 give one visit to the end and one return to the start.
    if (value < 0.01f && !nearStart) ++atStart;
    if (value > 0.99f && !nearEnd) ++atEnd;
    nearStart = value < 0.01f;
    nearEnd = value > 0.99f;
  }
  EXPECT_GE(atStart, 2);
  EXPECT_GE(atEnd, 2);
  // It arrives at the end from below, without jumping onto it.
  EXPECT_GT(Evaluate(Ease::kFlash, 0.999f), 0.99f);
}

}  // namespace
}  // namespace fw
