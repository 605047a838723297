#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/platform/tween/TweenFixture.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenTest {
 protected:
  /// A callback that notes `what` with the frame it runs in.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(frame())); };
  }
  /// Frames of 0.05 s, so timeline times fall on frames.
  void Ticks(int count) { engine->RunFrames(count, 0.05); }

  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackKeepTheirPlaces) {
  FloatHolder& a = NewHolder();
  FloatHolder& b = NewHolder();
  FloatHolder& c = NewHolder();
  FloatHolder& d = NewHolder();
  SequenceHandle sequence = tween::Sequence(Owner());
  sequence
      .Append(TweenValue(a, 1.0f, 0.5f).OnComplete(Note("a")))  // 0 .. 0.5
      .Join(TweenValue(b, 1.0f, 0.2f)
                .SetDelay(0.1f)
                .SetEase(Ease::kLinear)
                .OnComplete(Note("b")))  // 0.1 .. 0.3
      .AppendInterval(0.25f)             // to 0.75
      .AppendCallback(Note("callback"))
      .Append(TweenValue(c, 1.0f, 0.25f).OnComplete(Note("c")))       // 0.75 .. 1.0
      .Insert(0.2f, TweenValue(d, 1.0f, 0.1f).OnComplete(Note("d")))  // 0.2 .. 0.3
      .OnComplete(Note("sequence"));

  Ticks(1);
  b.value = 0.5f;  // before b starts: its start value is taken at 0.1 s
  Ticks(3);        // 0.2 s: b halfway
  EXPECT_NEAR(b.value, 0.75f, 1e-5f);
  EXPECT_EQ(c.value, 0.0f);
  Ticks(30);
  EXPECT_THAT(log, ElementsAre("b@6", "d@6", "a@10", "callback@15", "c@20", "sequence@20"));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(c.value, 1.0f);
}

TEST_F(SequenceTest, ZeroLengthFadesAroundAnIntervalFireInOrder) {
  // The compliment line: shown at once, hidden 1.5 s later; a second call 1 s after the first
  // shows at once, and the first call's closing fade hides it half a second later.
  FloatHolder& label = NewHolder(0.0f);
  const auto compliment = [&] {
    return tween::Sequence(Owner())
        .Append(TweenValue(label, 1.0f, 0.0f))
        .AppendInterval(1.5f)
        .Append(TweenValue(label, 0.0f, 0.0f));
  };
  SequenceHandle first = compliment();
  Frames(1);
  EXPECT_EQ(label.value, 1.0f);
  Frames(59);  // 1 s
  label.value = 0.5f;
  SequenceHandle second = compliment();
  Frames(1);
  EXPECT_EQ(label.value, 1.0f);
  Frames(28);
  EXPECT_EQ(label.value, 1.0f);
  EXPECT_TRUE(first.IsActive());
  Frames(1);  // 1.5 s
  EXPECT_EQ(label.value, 0.0f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  label.value = 1.0f;
  Frames(59);
  EXPECT_EQ(label.value, 1.0f);
  Frames(1);  // 2.5 s
  EXPECT_EQ(label.value, 0.0f);
  EXPECT_FALSE(second.IsActive());

  // Two zero-length tweens at the same moment write in the order they were appended.
  tween::Sequence(Owner())
      .Append(TweenValue(label, 1.0f, 0.0f))
      .Append(TweenValue(label, 0.25f, 0.0f));
  Frames(1);
  EXPECT_EQ(label.value, 0.25f);
}

TEST_F(SequenceTest, JoinedTweenCompletesInsideTheSequenceWhileItsPartnerGoesOn) {
  // The "+N" pop-up: it rises for 3.5 s while a fade that starts 0.1 s in ends at 0.8 s.
  Node& popup = NewNode();
  FloatHolder& alpha = NewHolder(1.0f);
  uint64_t fadedIn = 0;
  uint64_t doneIn = 0;
  tween::Sequence(Owner())
      .Append(tween::Move(popup, {0.0f, 100.0f, 0.0f}, 3.5f))
      .Join(TweenValue(alpha, 0.0f, 0.7f).SetDelay(0.1f).OnComplete([&] { fadedIn = frame(); }))
      .OnComplete([&] { doneIn = frame(); });
  Frames(6);
  EXPECT_EQ(alpha.value, 1.0f);
  Frames(60);
  EXPECT_EQ(fadedIn, 48u);
  EXPECT_EQ(alpha.value, 0.0f);
  const float height = popup.position().y;
  Frames(1);
  EXPECT_GT(popup.position().y, height);
  Frames(200);
  EXPECT_EQ(doneIn, 210u);
  EXPECT_EQ(popup.position().y, 100.0f);
}

TEST_F(SequenceTest, LoopsReplayOrReverseTheTimeline) {
  // Two tweens one after the other on one value, a third on its own value beside the second,
  // and a callback at the end; two loops of 1 s. Values at frames 75, 91 and 105 (1.25 s,
  // just after 1.5 s and 1.75 s), then at the end.
  const struct {
    LoopType type;
    float value[3];
    float beside[3];
    float valueAtEnd;
    float besideAtEnd;
    int callbacks;
  } cases[] = {
      // Replayed: every tween back at its start, the first tween moving again.
      {LoopType::kRestart,
       {0.5f, 1.0f + 1.0f / 30.0f, 1.5f},
       {0.0f, 1.0f / 30.0f, 0.5f},
       2.0f,
       1.0f,
       2},
      // Reversed: the earlier tween writes last where the pass crosses from one to the other;
      // callbacks run on forward passes only.
      {LoopType::kYoyo, {1.5f, 1.0f - 1.0f / 30.0f, 0.5f}, {0.5f, 0.0f, 0.0f}, 0.0f, 0.0f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    FloatHolder& value = NewHolder(0.0f);
    FloatHolder& beside = NewHolder(0.0f);
    int callbacks = 0;
    int completions = 0;
    tween::Sequence(Owner())
        .Append(TweenValue(value, 1.0f, 0.5f).SetEase(Ease::kLinear))
        .Append(TweenValue(value, 2.0f, 0.5f).SetEase(Ease::kLinear))
        .Join(TweenValue(beside, 1.0f, 0.5f).SetEase(Ease::kLinear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    const int frames[] = {75, 16, 14};
    for (int i = 0; i < 3; ++i) {
      Frames(frames[i]);
      EXPECT_NEAR(value.value, c.value[i], 1e-4f) << "at frame " << frame();
      EXPECT_NEAR(beside.value, c.beside[i], 1e-4f) << "at frame " << frame();
    }
    Frames(14);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(value.value, c.valueAtEnd);
    EXPECT_EQ(beside.value, c.besideAtEnd);
  }
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweensWithoutCallbacks) {
  FloatHolder& a = NewHolder();
  FloatHolder& b = NewHolder();
  TweenHandle first = TweenValue(a, 1.0f, 0.5f).OnComplete(Note("a"));
  TweenHandle second = TweenValue(b, 1.0f, 0.5f).OnComplete(Note("b"));
  SequenceHandle sequence = tween::Sequence(Owner())
                                .Append(first)
                                .Append(second)
                                .AppendCallback(Note("end"))
                                .OnComplete(Note("sequence"));
  Frames(10);
  const float frozen = a.value;
  sequence.Kill();
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  Frames(90);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(a.value, frozen);
  EXPECT_EQ(b.value, 0.0f);
}

TEST_F(SequenceTest, CompletingASequencePlaysTheRestAtOnce) {
  FloatHolder& a = NewHolder();
  FloatHolder& b = NewHolder();
  SequenceHandle sequence = tween::Sequence(Owner())
                                .Append(TweenValue(a, 1.0f, 0.5f).OnComplete(Note("a")))
                                .AppendCallback(Note("middle"))
                                .Append(TweenValue(b, 1.0f, 0.5f).OnComplete(Note("b")))
                                .OnComplete(Note("sequence"));
  Frames(10);
  sequence.Kill(true);
  EXPECT_THAT(log, ElementsAre("a@10", "middle@10", "b@10", "sequence@10"));
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 1.0f);
}

TEST_F(SequenceTest, KillingATargetReachesIntoSequencesAndTheRestPlaysOn) {
  Node& node = NewNode();
  FloatHolder& holder = NewHolder();
  Node& doomed = NewNode("doomed");
  tween::Sequence(Owner())
      .Append(tween::LocalMove(node, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("move")))
      .Join(tween::LocalMove(doomed, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("doomed")))
      .Append(TweenValue(holder, 1.0f, 0.5f).OnComplete(Note("value")))
      .OnComplete(Note("sequence"));
  Frames(10);
  const float x = node.localPosition().x;
  EXPECT_EQ(tween::Kill(node), 1);
  Destroy(doomed.object());  // its tween ends quietly when the sequence next touches it
  Frames(60);
  EXPECT_EQ(node.localPosition().x, x);
  EXPECT_THAT(log, ElementsAre("value@60", "sequence@60"));
  EXPECT_EQ(holder.value, 1.0f);
}

}  // namespace
}  // namespace fw::test
