/*
 * Drives a Clock by hand with chosen frame lengths and counts the fixed steps that come due. This
 * shows how leftover time carries over, and how the frame cap and time scale affect game time but
 * not real time.
 */
#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace fw {
namespace {

// BeginFixedStep returns true while a step is due, and EndFixedStep closes it before the next is
// asked for.
int StepsIn(Clock& clock, double realSeconds) {
  clock.BeginFrame(realSeconds);
  int steps = 0;
  while (clock.BeginFixedStep()) {
    EXPECT_FLOAT_EQ(clock.deltaTime(), clock.fixedDeltaTime());
    clock.EndFixedStep();
    ++steps;
  }
  return steps;
}

TEST(Clock, PhysicsCatchesUpInWholeFixedSteps) {
  struct Case {
    double frame;
    int frames;
    int expectedSteps;
  };
  // The last case adds up to 0.07 s: three steps of 0.02 s, with 0.01 s left waiting.
  for (const Case c :
       {Case{0.02, 50, 50}, Case{1.0 / 60.0, 60, 50}, Case{0.05, 4, 10}, Case{0.01, 7, 3}}) {
    Clock clock;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += StepsIn(clock, c.frame);
    EXPECT_EQ(steps, c.expectedSteps) << "frames of " << c.frame << " s";
  }
}

TEST(Clock, MaximumFrameStepCapsGameTimeAfterAStall) {
  Clock clock;
  clock.SetMaximumDeltaTime(0.1f);
  // The 2 s stall counts as 0.1 s of game time, hence five steps.
  EXPECT_EQ(StepsIn(clock, 2.0), 5);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(clock.time(), 0.1f);
  EXPECT_FLOAT_EQ(clock.unscaledTime(), 2.0f);
}

TEST(Clock, TimeScaleSlowsGameTimeAndPhysicsButNotRealTime) {
  Clock clock;
  clock.SetTimeScale(0.5f);
  int steps = 0;
  for (int i = 0; i < 100; ++i) steps += StepsIn(clock, 0.02);
  EXPECT_NEAR(clock.time(), 1.0f, 1e-4);
  EXPECT_NEAR(clock.unscaledTime(), 2.0f, 1e-4);
  EXPECT_EQ(steps, 50);

  clock.SetTimeScale(0.0f);
  EXPECT_EQ(StepsIn(clock, 0.5), 0);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.0f);
}

}  // namespace
}  // namespace fw
