/*
 * Pins down the frame in which a tween starts, steps and completes, and which start value it uses,
 * across delays, zero durations, time scales and overlapping tweens; the last tests cover
 * single-axis, snapped and local-space writes. Tests run up to the frame before an expected
 * completion, check that nothing has fired, then run one more. End values are mostly compared
 * exactly, because a finished tween must stand on its target, while mid-run values get a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/platform/tween/TweenFixture.h"

namespace fw::test {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, MoveEndsExactlyOnItsTargetInTheFrameItsTimeIsUp) {
  // Made at game time 0, a tween completes in the first frame at or after its duration, also
  // where the frame step is a float a little short of its decimal value (0.02).
  const struct {
    // The frame count is the duration divided by the step, as in 0.7 s at 30 frames a second
    // giving 21. Rounding in the summed time must not push completion one frame later.
    double frameSeconds;
    float duration;
    int frames;
  } cases[] = {{1.0 / 60.0, 0.5f, 30}, {0.02, 0.1f, 5}, {0.02, 1.0f, 50}, {1.0 / 30.0, 0.7f, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    Node& node = NewNode();
    node.SetPosition({1.0f, 2.0f, 3.0f});
    const Vector3 target{0.1f, -7.3f, 12.345f};
    int completions = 0;
    TweenHandle move = tween::Move(node, target, c.duration).OnComplete([&] { ++completions; });

    engine->RunFrames(c.frames - 1, c.frameSeconds);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(move.IsActive());
    EXPECT_GT(Vector3::Distance(node.localPosition(), target), 1e-4f);
    engine->RunFrames(1, c.frameSeconds);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    // Exact on purpose: adding the difference to the start can round off target, as 1 + (0.1 - 1)
    // does in floats.
    EXPECT_EQ(node.localPosition().x, target.x);
    EXPECT_EQ(node.localPosition().y, target.y);
    EXPECT_EQ(node.localPosition().z, target.z);
    engine->RunFrames(c.frames, c.frameSeconds);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTiming, TweenMadeDuringAFrameFirstAdvancesInTheNextFrame) {
  for (const std::string hook : {"Update", "LateUpdate"}) {
    SCOPED_TRACE(hook);
    Node& node = NewNode();
    FrameHook& host = node.object().AddComponent<FrameHook>();
    uint64_t madeIn = 0;
    uint64_t completedIn = 0;
    const auto start = [&] {
      // The hook runs in every frame, but only the first call may start a tween; madeIn doubles as
      // the flag.
      if (madeIn != 0) return;
      madeIn = frame();
      tween::LocalMove(node, {3.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::kLinear).OnComplete([&] {
        completedIn = frame();
      });
    };
    (hook == "Update" ? host.onUpdate : host.onLateUpdate) = start;
    Frames(1);
    ASSERT_NE(madeIn, 0u);
    EXPECT_EQ(node.localPosition().x, 0.0f) << "no step in the frame that made it";
    Frames(1);
    // One of 30 linear steps is done, so x is 0.1.
    EXPECT_NEAR(node.localPosition().x, 3.0f / 30.0f, 1e-5f);
    Frames(40);
    EXPECT_EQ(completedIn, madeIn + 30);
    // The host stays in the scene after this pass, while the hook refers to locals of the loop
    // body. Without clearing it, frames run by the next pass would call through dangling
    // references.
    host.onUpdate = nullptr;
    host.onLateUpdate = nullptr;
  }
}

TEST_F(TweenTiming, DelayWaitsThenTakesTheStartValueOfThatMoment) {
  FloatHolder& holder = NewHolder(0.0f);
  int completions = 0;
  TweenValue(holder, 10.0f, 0.5f).SetEase(Ease::kLinear).SetDelay(0.25f).OnComplete([&] {
    ++completions;
  });
  Frames(10);
  EXPECT_EQ(holder.value, 0.0f);
  holder.value = 6.0f;  // changed while the tween waits
  Frames(5);            // 0.25 s: starts from 6
  EXPECT_NEAR(holder.value, 6.0f, 1e-5f);
  Frames(15);  // halfway
  // Half of the way from 6 to 10; a start value taken at creation would give 5.
  EXPECT_NEAR(holder.value, 8.0f, 1e-4f);
  Frames(14);
  EXPECT_EQ(completions, 0);
  Frames(1);  // 0.75 s
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(holder.value, 10.0f);
}

TEST_F(TweenTiming, ZeroDurationCompletesOnItsFirstUpdate) {
  FloatHolder& holder = NewHolder(0.25f);
  int completions = 0;
  // An odd number of yoyo loops ends on the target, and OnComplete runs once for the whole tween,
  // not once per loop.
  TweenValue(holder, 1.0f, 0.0f).SetLoops(3, LoopType::kYoyo).OnComplete([&] { ++completions; });
  EXPECT_EQ(holder.value, 0.25f);
  Frames(1);
  EXPECT_EQ(holder.value, 1.0f);
  EXPECT_EQ(completions, 1);
  Frames(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, TimeScaleStretchesGameTimeTweensButNotRealTimeOnes) {
  // Set before the tweens are made, so every frame advances game time by 1/120 s and the 0.5 s
  // game tween needs 60 frames.
  engine->clock().SetTimeScale(0.5f);
  FloatHolder& game = NewHolder();
  FloatHolder& real = NewHolder();
  TweenValue(game, 1.0f, 0.5f).SetEase(Ease::kLinear);
  TweenValue(real, 1.0f, 0.5f).SetEase(Ease::kLinear).SetIgnoreTimeScale(true);
  Frames(30);  // half a second of real time, a quarter of game time
  EXPECT_EQ(real.value, 1.0f);
  EXPECT_NEAR(game.value, 0.5f, 1e-4f);
  Frames(29);
  EXPECT_LT(game.value, 1.0f);
  Frames(1);
  EXPECT_EQ(game.value, 1.0f);
}

TEST_F(TweenTiming, TweensOnTheSameValueEachTakeTheirOwnStart) {
  // Like two overlapping fades of one label: the later one starts from where the value is then.
  FloatHolder& holder = NewHolder(0.0f);
  TweenValue(holder, 1.0f, 1.0f).SetEase(Ease::kLinear);
  Frames(30);
  TweenValue(holder, 0.0f, 0.5f).SetEase(Ease::kLinear);
  Frames(1);
  // Both wrote this frame: the first to 31/60, then the second took that as its start.
  EXPECT_NEAR(holder.value, (31.0f / 60.0f) * (29.0f / 30.0f), 1e-4f);
  Frames(29);
  // Both tweens end in this frame: the first writes 1 and the second, made later, writes 0 over
  // it.
  EXPECT_EQ(holder.value, 0.0f);
}

TEST_F(TweenTiming, MoveYChangesOnlyTheHeight) {
  Node& node = NewNode();
  node.SetPosition({1.0f, 2.0f, 3.0f});
  tween::MoveY(node, 12.0f, 1.3f);
  Frames(10);
  // Moved sideways in mid-tween, so a tween that wrote back a whole stored position would undo it.
  node.SetPosition({5.0f, node.position().y, -4.0f});  // someone else moves it sideways
  const float height = node.position().y;
  Frames(1);
  EXPECT_EQ(node.position().x, 5.0f);
  EXPECT_EQ(node.position().z, -4.0f);
  EXPECT_GT(node.position().y, height);
  // 1.3 s is 78 frames, and this brings the total to 91.
  Frames(80);
  EXPECT_EQ(node.position().y, 12.0f);
}

TEST_F(TweenTiming, SnappingWritesWholeNumbersOnly) {
  Node& node = NewNode();
  // Unsnapped, y would be -3.5 at frame 30, so the loop meets many fractional values that must be
  // rounded.
  tween::LocalMove(node, {10.0f, -7.0f, 3.0f}, 1.0f, /*snapping=*/true).SetEase(Ease::kLinear);
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const Vector3 p = node.localPosition();
    ASSERT_EQ(p.x, std::round(p.x));
    ASSERT_EQ(p.y, std::round(p.y));
    ASSERT_EQ(p.z, std::round(p.z));
  }
  EXPECT_EQ(node.localPosition(), Vector3(10.0f, -7.0f, 3.0f));
}

TEST_F(TweenTiming, ScaleAndLocalMoveWorkInLocalSpace) {
  Node& parent = NewNode("parent");
  parent.SetPosition({100.0f, 0.0f, 0.0f});
  parent.SetLocalScale({2.0f, 2.0f, 2.0f});
  Node& child = engine.scene().CreateObject("child", &parent).node();
  tween::LocalMove(child, {1.0f, 2.0f, 3.0f}, 0.25f);
  tween::Scale(child, 1.5f, 0.25f);
  Frames(15);
  EXPECT_EQ(child.localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(child.localScale(), Vector3(1.5f, 1.5f, 1.5f));
  // The parent's scale and position apply on top of the local target: 100 + 2 * 1 = 102, 2 * 2 = 4
  // and 2 * 3 = 6.
  EXPECT_EQ(child.position(), Vector3(102.0f, 4.0f, 6.0f));
}

}  // namespace
}  // namespace fw::test
