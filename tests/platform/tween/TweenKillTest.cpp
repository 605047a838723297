/*
 * Ends tweens early and checks what they leave behind: kills by handle or by target, destroyed
 * targets, kills from inside callbacks and setters, and a replaced scene. The tests start tweens
 * through the fixture, run frames at 60 a second, then compare values, handle states and
 * completion counts. A plain kill leaves the value where it is and skips OnComplete, while a kill
 * with true jumps to the end and runs it once. Two tests rely on tweens stepping in the order they
 * were made, so the order of their start statements matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/math/SameRotation.h"
#include "tests/platform/tween/TweenFixture.h"

namespace fw::test {
namespace {

using testing_support::SameRotation;
using TweenKill = TweenTest;

TEST_F(TweenKill, KillingANodesTweensStopsThemWhereTheyAreWithoutCompleting) {
  Node& node = NewNode();
  Node& other = NewNode("other");
  int completions = 0;
  const auto count = [&] { ++completions; };
  TweenHandle move = tween::Move(node, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete(count);
  // Endless, so nothing but a kill can end it.
  TweenHandle spin = tween::Rotate(node, {0.0f, 720.0f, 0.0f}, 0.5f, RotateMode::kFastBeyond360)
                         .SetLoops(-1, LoopType::kYoyo)
                         .OnComplete(count);
  // Still in its delay when the kill comes at frame 20, yet it counts among the three and must
  // never touch the scale.
  TweenHandle waiting = tween::Scale(node, 3.0f, 1.0f).SetDelay(2.0f).OnComplete(count);
  tween::Move(other, {0.0f, 5.0f, 0.0f}, 1.0f).OnComplete(count);
  Frames(20);
  const Vector3 position = node.localPosition();
  const Quaternion rotation = node.localRotation();

  EXPECT_EQ(tween::Kill(node), 3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(spin.IsActive());
  EXPECT_FALSE(waiting.IsActive());
  // Three seconds is as long as the delayed scale's wait and run together, so any survivor would
  // show by now.
  Frames(180);
  EXPECT_EQ(node.localPosition().x, position.x);
  EXPECT_EQ(node.localRotation().y, rotation.y);
  EXPECT_EQ(node.localScale(), Vector3::One());
  EXPECT_EQ(completions, 1) << "only the other node's tween completes";
  EXPECT_EQ(other.localPosition().y, 5.0f);
  EXPECT_EQ(tween::Kill(node), 0);
}

TEST_F(TweenKill, KillingWithCompletionJumpsToTheEndAndCompletesOnce) {
  Node& node = NewNode();
  int completions = 0;
  const auto count = [&] { ++completions; };
  tween::Move(node, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete(count);
  tween::Scale(node, 3.0f, 1.0f).SetDelay(5.0f).OnComplete(count);  // not started yet
  Frames(20);
  // The scale is 0.33 s into a 5 s delay; completing it skips the rest of the wait and writes the
  // end value.
  EXPECT_EQ(tween::Kill(node, true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(node.localPosition().x, 10.0f);
  EXPECT_EQ(node.localScale(), Vector3(3.0f, 3.0f, 3.0f));
  Frames(10);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenKill, CompletingAnEndlessLoopStopsAtTheEndOfTheLoopItIsIn) {
  FloatHolder& holder = NewHolder(0.0f);
  bool completed = false;
  TweenHandle pulse = TweenValue(holder, 1.0f, 0.5f).SetLoops(-1, LoopType::kYoyo).OnComplete([&] {
    completed = true;
  });
  // A loop lasts 30 frames, so frame 40 lies in the second one, which runs from 1 to 0. Completing
  // therefore lands on 0; in the first loop it would land on 1.
  Frames(40);  // on the way back
  pulse.Kill(true);
  EXPECT_TRUE(completed);
  EXPECT_EQ(holder.value, 0.0f);
}

TEST_F(TweenKill, DestroyedTargetEndsTheTweenQuietly) {
  Node& node = NewNode();
  FloatHolder& holder = NewHolder(0.0f);
  int callbacks = 0;
  TweenHandle move = tween::Move(node, {1.0f, 1.0f, 1.0f}, 1.0f).OnComplete([&] { ++callbacks; });
  // Waiting until frame 30, so at the destruction it has not yet started; it must end as quietly
  // as the running ones.
  TweenHandle later =
      tween::Scale(node, 2.0f, 1.0f).SetDelay(0.5f).OnComplete([&] { ++callbacks; });
  TweenHandle fade = TweenValue(holder, 1.0f, 1.0f).OnComplete([&] { ++callbacks; });
  Frames(10);
  Destroy(node.object());
  Destroy(holder.object());
  Frames(1);  // destroyed at the end of this frame
  Frames(120);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_FALSE(fade.IsActive());
  // The count covers the whole engine, so the ended tweens must also have left its list.
  EXPECT_EQ(engine->tweens().liveCount(), 0u);
}

TEST_F(TweenKill, CompletionCallbacksMayKillAndStartTweens) {
  // A coin's arrival: its flight completes, the callback stops the coin's spin, starts the
  // icon's pulse and ends other tweens that run in the same frame.
  Node& coin = NewNode("coin");
  Node& icon = NewNode("icon");
  Node& other = NewNode("other");
  Node& third = NewNode("third");
  int spinCompletions = 0;
  int arrivals = 0;
  int otherCompletions = 0;
  TweenHandle spin = tween::Rotate(coin, {0.0f, 720.0f, 0.0f}, 0.5f, RotateMode::kFastBeyond360)
                         .SetLoops(-1, LoopType::kYoyo)
                         .OnComplete([&] { ++spinCompletions; });
  // Made before the flight and equally long, so in frame 30 it has completed by the time the
  // arrival callback runs.
  TweenHandle finishedFirst =
      tween::LocalMove(other, {0.0f, 0.0f, 1.0f}, 0.5f).OnComplete([&] { ++otherCompletions; });
  // Declared ahead because the callback captures them by reference. Two are assigned below, before
  // any frame runs, and the pulse inside the callback itself.
  TweenHandle pulse;
  TweenHandle later;
  TweenHandle jumped;
  tween::Move(coin, {5.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] {
    ++arrivals;
    EXPECT_EQ(tween::Kill(coin), 1) << "the spin; the flight itself has completed";
    finishedFirst.Kill(true);  // already completed this frame: nothing happens
    // Due to take its last step in this same frame, but its turn comes after the flight's, so it
    // stays where frame 29 left it.
    later.Kill();
    // Only a quarter of its 2 s has passed; it jumps to scale 4 and its completion is counted.
    jumped.Kill(true);
    pulse = tween::Scale(icon, 1.3f, 0.08f).SetLoops(-1, LoopType::kYoyo);
  });
  later = tween::LocalMove(third, {7.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { ++otherCompletions; });
  jumped = tween::Scale(other, 4.0f, 2.0f).OnComplete([&] { ++otherCompletions; });

  // Stops one frame short of the arrival to record where the third node stands before its last
  // step.
  Frames(29);
  const float laterX = third.localPosition().x;
  Frames(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(spinCompletions, 0);
  EXPECT_FALSE(spin.IsActive());
  EXPECT_EQ(otherCompletions, 2) << "the first move and the scale that was made to jump";
  EXPECT_EQ(third.localPosition().x, laterX) << "killed before its last step";
  EXPECT_EQ(other.localScale(), Vector3(4.0f, 4.0f, 4.0f));
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_EQ(icon.localScale(), Vector3::One()) << "the pulse starts in the next frame";
  Frames(1);
  EXPECT_GT(icon.localScale().x, 1.0f);
  Frames(60);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(otherCompletions, 2);
}

TEST_F(TweenKill, ASetterMayKillTweensBeforeAndAfterItAndItself) {
  Node& before = NewNode("before");
  tween::LocalMove(before, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::kLinear);
  FloatHolder& holder = NewHolder(0.0f);
  FloatHolder* h = &holder;
  bool completed = false;
  // Minus one means the kill has not happened yet, which keeps the setter from killing twice.
  int killed = -1;
  // The later tween must be made after the float tween, so the setter reaches its node through
  // this pointer. It stays null until then, which is fine because the setter reads it only once
  // the value reaches 0.5, in frame 30.
  Node* afterNode = nullptr;
  tween::Float(
      holder, [h] { return h->value; },
      [&, h](float v) {
        h->value = v;
        if (v >= 0.5f && killed < 0) {
          // One tween from each target, including the one whose setter is running, gives 3.
          killed = tween::Kill(*h) + tween::Kill(before) + tween::Kill(*afterNode);
        }
      },
      1.0f, 1.0f)
      .SetEase(Ease::kLinear)
      .OnComplete([&] { completed = true; });
  Node& after = NewNode("after");
  afterNode = &after;
  tween::LocalMove(after, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::kLinear);

  Frames(30);
  EXPECT_EQ(killed, 3);
  // In the frame of the kill the earlier tween had stepped and the later one had not.
  EXPECT_NEAR(before.localPosition().x, 0.5f, 1e-4f);
  // Killed before its turn in frame 30, this one has taken 29 of its 60 steps.
  EXPECT_NEAR(after.localPosition().x, 29.0f / 60.0f, 1e-4f);
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(holder.value, 0.5f, 1e-4f);
  EXPECT_NEAR(before.localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(after.localPosition().x, 29.0f / 60.0f, 1e-4f);
}

TEST_F(TweenKill, SceneChangeEndsEveryTweenWithoutCallbacks) {
  FloatHolder& holder = NewHolder(0.0f);
  int callbacks = 0;
  TweenValue(holder, 1.0f, 0.5f).OnComplete([&] { ++callbacks; });
  // Its callback is due at frame 12 and the float tween ends at frame 30, so both are pending when
  // the scene is replaced after frame 5.
  tween::Sequence(Owner()).AppendInterval(0.2f).AppendCallback([&] { ++callbacks; });
  Frames(5);
  engine->ReplaceScene(engine->NewScene("next"));
  // Checked before another frame runs: the replacement itself must end the tweens, not their next
  // update.
  EXPECT_EQ(engine->tweens().liveCount(), 0u);
  Frames(60);
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace fw::test
