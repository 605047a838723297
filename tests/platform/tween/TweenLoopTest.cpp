/*
 * Follows looping tweens through mid-run and end values for the three loop types, and checks how a
 * delay and an overshooting ease fit in. The fixture steps 60 frames a second, so a loop of 0.5 s
 * takes 30 frames. The looping tests use linear easing, which makes each expected value a plain
 * fraction of the distance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/tween/TweenFixture.h"

namespace fw::test {
namespace {

using TweenLoops = TweenTest;

TEST_F(TweenLoops, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
  // The pulse of the coin icon: between the current scale and 2, for ever.
  Node& node = NewNode();
  bool completed = false;
  TweenHandle pulse = tween::Scale(node, 2.0f, 0.5f)
                          .SetEase(Ease::kLinear)
                          .SetLoops(-1, LoopType::kYoyo)
                          .OnComplete([&] { completed = true; });
  // Samples fall every half loop, so the eight values cover two full trips from 1 to 2 and back.
  const float expected[] = {1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f};
  for (float scale : expected) {
    Frames(15);  // a quarter of a second
    EXPECT_NEAR(node.localScale().x, scale, 1e-4f);
    EXPECT_EQ(node.localScale().x, node.localScale().z);
  }
  Frames(600);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(pulse.IsActive());
}

TEST_F(TweenLoops, FiniteLoopsEndWhereTheirLastLoopEnds) {
  // An even number of yoyo loops ends at the start value, an odd number at the target. Incremental
  // loops add up: one and a half make 10 + 5 = 15.
  const struct {
    LoopType type;
    int loops;
    float atOneAndAHalfLoops;
    float atEnd;
  } cases[] = {
      {LoopType::kRestart, 2, 5.0f, 10.0f},
      {LoopType::kYoyo, 2, 5.0f, 0.0f},
      {LoopType::kYoyo, 3, 5.0f, 10.0f},
      {LoopType::kIncremental, 3, 15.0f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    FloatHolder& holder = NewHolder(0.0f);
    int completions = 0;
    TweenValue(holder, 10.0f, 0.5f)
        .SetEase(Ease::kLinear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    Frames(45);
    EXPECT_NEAR(holder.value, c.atOneAndAHalfLoops, 1e-3f);
    // Stops one frame before the end: for three loops, 45 + 44 = 89 of 90 frames.
    Frames(30 * c.loops - 46);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(holder.value, c.atEnd);
  }
}

TEST_F(TweenLoops, DelayComesOnceBeforeTheFirstLoop) {
  FloatHolder& holder = NewHolder(0.0f);
  uint64_t completedIn = 0;
  TweenValue(holder, 1.0f, 0.25f)
      .SetEase(Ease::kLinear)
      .SetDelay(0.5f)
      .SetLoops(2, LoopType::kRestart)
      .OnComplete([&] { completedIn = frame(); });
  Frames(30 + 15 + 3);  // the delay, the first loop and a bit of the second
  EXPECT_NEAR(holder.value, 0.2f, 1e-4f);
  Frames(20);
  // 30 frames of delay plus two loops of 15; a delay before each loop would give 90.
  EXPECT_EQ(completedIn, 60u);
}

TEST_F(TweenLoops, OvershootingEaseStillEndsOnTheTarget) {
  Node& node = NewNode();
  float highest = 0.0f;
  tween::LocalMove(node, {0.0f, 1.0f, 0.0f}, 0.5f).SetEase(Ease::kOutBack);
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, node.localPosition().y);
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_EQ(node.localPosition().y, 1.0f);
}

}  // namespace
}  // namespace fw::test
