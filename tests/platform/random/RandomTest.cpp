/*
 * Checks the random generator three ways: a seed or saved state replays the same sequence, ranges
 * keep to their documented ends, and the draws are evenly spread. The generator is shared static
 * state that each draw moves on, so results depend on the order of calls, and the fixture reseeds
 * it around each test. With the seed fixed, even the statistical checks give the same result on
 * every run.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fw {
namespace {

// Every test starts from a known seed and leaves the next test a known seed too.
class RandomTest : public testing::Test {
 protected:
  void SetUp() override { Random::SetSeed(1234); }
  void TearDown() override { Random::SetSeed(Random::kDefaultSeed); }
};

// The generator's state just before it outputs all zero bits, and all one bits.
constexpr uint64_t kStateBeforeZeroBits = 0;
// Sets bits 41 to 58. The 1ULL is needed because the result does not fit in 32 bits. Both states
// belong to the generator's output step and must be worked out again if that changes.
constexpr uint64_t kStateBeforeAllOneBits = ((1ULL << 18) - 1) << 41;

// Mixes the three kinds of draw, so a change in how much of the sequence one kind uses shifts the
// values after it. The result holds 3 * count values.
std::vector<float> Draw(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(Random::Value());
    values.push_back(static_cast<float>(Random::Range(-180, 180)));
    values.push_back(Random::Range(-5.0f, 5.0f));
  }
  return values;
}

// Pearson's statistic of observed counts against equal expected counts.
double ChiSquare(const std::vector<int>& counts, int total) {
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double sum = 0;
  // With 100000 draws in 10 cells, 10000 are expected in each; a cell that got 10100 adds 100 *
  // 100 / 10000 = 1.
  for (int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
  const std::vector<float> first = Draw(200);
  Random::SetSeed(1234);
  EXPECT_EQ(Draw(200), first);
  Random::SetSeed(1235);
  EXPECT_NE(Draw(200), first);
  EXPECT_EQ(Random::Seed(), 1235u);
}

TEST_F(RandomTest, SequenceForASeedNeverChanges) {
  // Replays recorded with one build must play back on every other build.
  Random::SetSeed(42);
  // The calls share one sequence, so adding, removing or reordering one changes the numbers after
  // it. The floats are compared exactly, to the last bit.
  EXPECT_EQ(Random::Range(0, 1000000), 867926);
  EXPECT_EQ(Random::Range(0, 1000000), 671209);
  EXPECT_EQ(Random::Value(), 0.448115498f);
  EXPECT_EQ(Random::Range(-5.0f, 5.0f), -2.33866477f);
  float x, y, z;
  Random::OnUnitSphere(x, y, z);
  EXPECT_EQ(x, 0.524127781f);
  EXPECT_EQ(y, -0.464627385f);
  EXPECT_EQ(z, 0.713730693f);
}

TEST_F(RandomTest, DefaultSeedIsFixed) {
  Random::SetSeed(Random::kDefaultSeed);
  EXPECT_EQ(Random::Seed(), Random::kDefaultSeed);
}

TEST_F(RandomTest, RestoredStateReplaysTheSequence) {
  Draw(10);
  const RandomState saved = Random::GetState();
  const std::vector<float> after = Draw(50);
  // Disturbs both the seed and the position in the sequence, so SetState has to bring back both.
  Random::SetSeed(99);
  Random::SetState(saved);
  EXPECT_EQ(Random::Seed(), 1234u);
  EXPECT_EQ(Draw(50), after);
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
  Random::SetState({1, kStateBeforeZeroBits});
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::SetState({1, kStateBeforeAllOneBits});
  EXPECT_EQ(Random::Value(), 1.0f);

  // Covers plain bounds, swapped bounds, ends of very different size and a range of zero width.
  // Floats near 1e7 are 1 apart, so careless arithmetic would lose the 0.1.
  const struct {
    float min, max, lowest, highest;
  } cases[] = {{2.0f, 3.0f, 2.0f, 3.0f},
               {3.0f, 2.0f, 2.0f, 3.0f},
               {0.1f, 1e7f, 0.1f, 1e7f},
               {-7.3f, -7.3f, -7.3f, -7.3f}};
  for (const auto& c : cases) {
    Random::SetState({1, kStateBeforeZeroBits});
    const float atZero = Random::Range(c.min, c.max);
    Random::SetState({1, kStateBeforeAllOneBits});
    const float atOne = Random::Range(c.min, c.max);
    // Swapped bounds may give either end for zero bits, so the two results are compared as a pair,
    // smallest and largest.
    EXPECT_EQ(std::min(atZero, atOne), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(std::max(atZero, atOne), c.highest) << c.min << ".." << c.max;
  }
}

TEST_F(RandomTest, FloatRangeStaysInsideSwappedBounds) {
  for (int i = 0; i < 10000; ++i) {
    const float value = Random::Range(3.0f, 2.0f);
    ASSERT_GE(value, 2.0f);
    ASSERT_LE(value, 3.0f);
  }
}

TEST_F(RandomTest, IntRangeExcludesTheUpperEnd) {
  int lowest = INT_MAX, highest = INT_MIN;
  // Each of the 360 values is expected about 278 times, so both ends are sure to turn up.
  for (int i = 0; i < 100000; ++i) {
    const int value = Random::Range(-180, 180);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_EQ(lowest, -180);
  EXPECT_EQ(highest, 179);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST_F(RandomTest, IntRangeEdgeCases) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  std::vector<int> seen(3);
  for (int i = 0; i < 1000; ++i) {
    const int value = Random::Range(5, 2);  // mirrored: 5 included, 2 excluded
    // These checks stop the test before a value outside 3 to 5 could index past the three
    // counters.
    ASSERT_GE(value, 3);
    ASSERT_LE(value, 5);
    ++seen[value - 3];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  for (int i = 0; i < 1000; ++i) {
    // The width, 2^32 - 1, does not fit in an int.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST_F(RandomTest, DrawsAreEvenlySpread) {
  // Chi-square critical values at p = 0.001; the seed is fixed, so this never flakes.
  constexpr int kDraws = 100000;
  std::vector<int> ints(10), floats(20);
  for (int i = 0; i < kDraws; ++i) {
    ++ints[Random::Range(0, 10)];
    // Value can return exactly 1, which would give index 20, so it is counted in the last cell.
    ++floats[std::min(19, static_cast<int>(Random::Value() * 20.0f))];
  }
  EXPECT_LT(ChiSquare(ints, kDraws), 27.88);    // 9 degrees of freedom
  EXPECT_LT(ChiSquare(floats, kDraws), 43.82);  // 19 degrees of freedom
}

TEST_F(RandomTest, InsideUnitSphereFillsTheVolume) {
  constexpr int kDraws = 20000;
  int innerHalf = 0;
  double sumX = 0, sumY = 0, sumZ = 0;
  for (int i = 0; i < kDraws; ++i) {
    float x, y, z;
    Random::InsideUnitSphere(x, y, z);
    const float lengthSquared = x * x + y * y + z * z;
    ASSERT_LE(lengthSquared, 1.0f);
    // Compares squares, 0.5 * 0.5 = 0.25, and adds 1 when true. Picking the radius evenly would
    // put half the points in here instead of an eighth.
    innerHalf += lengthSquared <= 0.25f;
    sumX += x;
    sumY += y;
    sumZ += z;
  }
  // The inner ball of radius 0.5 holds an eighth of the volume.
  EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.01);
  EXPECT_NEAR(sumX / kDraws, 0.0, 0.02);
  EXPECT_NEAR(sumY / kDraws, 0.0, 0.02);
  EXPECT_NEAR(sumZ / kDraws, 0.0, 0.02);
}

TEST_F(RandomTest, InsideUnitCircleFillsTheDisc) {
  constexpr int kDraws = 20000;
  int innerHalf = 0, rightHalf = 0;
  for (int i = 0; i < kDraws; ++i) {
    float x, y;
    Random::InsideUnitCircle(x, y);
    ASSERT_LE(x * x + y * y, 1.0f);
    innerHalf += x * x + y * y <= 0.25f;
    rightHalf += x > 0;
  }
  // Half the radius covers 0.5 * 0.5 = 0.25 of the area; the right half checks that points do not
  // lean along x.
  EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.25, 0.015);
  EXPECT_NEAR(static_cast<double>(rightHalf) / kDraws, 0.5, 0.015);
}

TEST_F(RandomTest, OnUnitSphereCoversTheSurfaceEvenly) {
  constexpr int kDraws = 20000;
  int band = 0, upper = 0;
  for (int i = 0; i < kDraws; ++i) {
    float x, y, z;
    Random::OnUnitSphere(x, y, z);
    ASSERT_NEAR(std::sqrt(x * x + y * y + z * z), 1.0f, 1e-5f);
    // On a sphere, area between two level planes grows with their distance, here 1 of 2. Picking
    // the polar angle evenly would crowd the poles and leave only 60 / 180, a third, in the band.
    band += std::fabs(z) < 0.5f;  // the band |z| < 0.5 is half the surface
    upper += y > 0;
  }
  EXPECT_NEAR(static_cast<double>(band) / kDraws, 0.5, 0.015);
  EXPECT_NEAR(static_cast<double>(upper) / kDraws, 0.5, 0.015);
}

}  // namespace
}  // namespace fw
