/*
 * Checks when coroutine routines start, resume and end within the engine's frame. Routines are
 * started through a component, and a TestEngine then runs frames. Many tests read the order of
 * events from the shared Journal, where FrameMarker's Update and LateUpdate serve as reference
 * points; others count resumptions or note the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

// A component whose Update and LateUpdate mark the journal with the frame number, so a routine's
// resumption can be placed within the frame.
class FrameMarker : public Component {
 public:
  FW_COMPONENT(FrameMarker)

 protected:
  void Update() override { Journal().push_back("update " + Frame()); }
  void LateUpdate() override { Journal().push_back("late " + Frame()); }

 public:
  static std::string Frame() { return std::to_string(Engine::Current().clock().frameCount()); }
};

// Tagged with the frame like the marker's own entries, so one list shows both the order and the
// frame.
void Note(const std::string& what) {
  Journal().push_back(what + " " + FrameMarker::Frame());
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    // The journal is shared between tests, so entries of an earlier one have to go first.
    Journal().clear();
    host = &engine.scene().CreateObject("host");
    marker = &host->AddComponent<FrameMarker>();
  }
  TestEngine engine;
  SceneObject* host;
  FrameMarker* marker;
};

// The first note is written before any wait, so it appears as soon as the routine is started.
Routine WaitFrames(int frames) {
  Note("begin");
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame();
    Note("frame");
  }
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenAfterEachUpdate) {
  marker->StartRoutine(WaitFrames(2));
  EXPECT_THAT(Journal(), ElementsAre("begin 0"));
  engine.Step(2);
  // NextFrame resumes between Update and LateUpdate of each frame.
  EXPECT_THAT(Journal(), ElementsAre("begin 0", "update 1", "frame 1", "late 1", "update 2",
                                     "frame 2", "late 2"));
}

Routine WaitEndOfFrame() {
  co_await EndOfFrame();
  Note("end");
  co_await EndOfFrame();
  Note("end");
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdateOfTheSameFrame) {
  engine.Step(1);
  Journal().clear();
  marker->StartRoutine(WaitEndOfFrame());  // started between frames 1 and 2
  engine.Step(2);
  // The second wait begins at the end of frame 2 and so is met at the end of frame 3, not at once.
  EXPECT_THAT(Journal(), ElementsAre("update 2", "late 2", "end 2", "update 3", "late 3", "end 3"));
}

// The routine keeps a reference to the caller's counter, so the counter must outlive the frames
// that resume it.
Routine CountSteps(int& steps) {
  for (;;) {
    co_await NextPhysicsStep();
    ++steps;
  }
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeOncePerStep) {
  int steps = 0;
  marker->StartRoutine(CountSteps(steps));
  // Two fixed steps fit in one 0.04 s frame.
  engine->RunFrame(0.04);
  EXPECT_EQ(steps, 2);
  // Half a step is not enough to resume the routine; the next 0.01 s completes the third step.
  engine->RunFrame(0.01);
  EXPECT_EQ(steps, 2);
  engine->RunFrame(0.01);
  EXPECT_EQ(steps, 3);
}

Routine ReadClockAfterStep(float& deltaTime, float& time) {
  // The clock is read inside the routine because the frame's own values are back once the frame
  // ends.
  co_await NextPhysicsStep();
  deltaTime = Time::deltaTime();
  time = Time::time();
}

// Resumed right after a physics step, a routine reads the step's clock, as FixedUpdate does.
TEST_F(RoutineTest, AfterAPhysicsStepTheClockReadsTheStep) {
  float deltaTime = -1, time = -1;
  marker->StartRoutine(ReadClockAfterStep(deltaTime, time));
  engine->RunFrame(0.06);  // three steps of 0.02 s; the routine resumes after the first
  EXPECT_FLOAT_EQ(deltaTime, 0.02f);
  EXPECT_FLOAT_EQ(time, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.06f) << "the frame reads its own length again";
}

Routine WaitGame(float seconds, float& resumedAt) {
  co_await Seconds(seconds);
  resumedAt = Time::time();
}

Routine WaitReal(float seconds, float& resumedAt) {
  co_await RealSeconds(seconds);
  resumedAt = Time::realtimeSinceStartup();
}

TEST_F(RoutineTest, GameSecondsStretchUnderALowerTimeScaleRealSecondsDoNot) {
  engine->clock().SetTimeScale(0.5f);
  float gameResumed = -1, realResumed = -1;
  marker->StartRoutine(WaitGame(1.0f, gameResumed));
  marker->StartRoutine(WaitReal(1.0f, realResumed));
  // At half speed this second of real time moves game time by 0.5 s, so only the real wait is
  // over.
  engine.Advance(1.0, 0.02);
  EXPECT_LT(gameResumed, 0) << "one real second is only half a game second";
  EXPECT_NEAR(realResumed, 1.0f, 1e-4);
  engine.Advance(1.0, 0.02);
  EXPECT_NEAR(gameResumed, 1.0f, 1e-4);
}

TEST_F(RoutineTest, SecondsResumeOnTheFirstFrameAtOrPastTheTime) {
  float resumed = -1;
  engine.Advance(0.1, 0.1);  // game time 0.1
  // Due at 0.1 + 0.25 = 0.35. The frames at 0.2 and 0.3 are too early, so it resumes at 0.4,
  // without making up for the 0.05 s overshoot.
  marker->StartRoutine(WaitGame(0.25f, resumed));
  engine.Advance(0.2, 0.1);
  EXPECT_LT(resumed, 0);
  engine.Advance(0.1, 0.1);
  EXPECT_NEAR(resumed, 0.4f, 1e-5);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await NextFrame();
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  // Awaiting a routine runs it at once up to its first wait, and this one continues when it ends.
  co_await Child(log);
  log.push_back("parent after child");
  co_await Child(log);
  log.push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  std::vector<std::string> log;
  RoutineHandle handle = marker->StartRoutine(Parent(log));
  EXPECT_THAT(log, ElementsAre("parent start", "child start"));
  engine.Step(1);
  // All within one frame: the first child ends, the parent goes on without waiting another frame,
  // and the second child starts.
  EXPECT_THAT(log, ElementsAre("parent start", "child start", "child end", "parent after child",
                               "child start"));
  engine.Step(1);
  EXPECT_EQ(log.back(), "parent end");
  EXPECT_FALSE(engine->routines().IsRunning(handle));
  EXPECT_EQ(engine->routines().count(), 0u);
}

// Counts before waiting, so starting it already makes one tick.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StoppedByHandleOrByDeactivationButNotByDisabling) {
  int a = 0, b = 0;
  RoutineHandle first = marker->StartRoutine(Forever(a));
  marker->StartRoutine(Forever(b));
  marker->StopRoutine(first);
  EXPECT_FALSE(first) << "stopping clears the caller's handle";
  marker->SetEnabled(false);
  engine.Step(2);
  // Only the tick from the start; the other routine adds one in each of the two frames and reaches
  // 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3) << "disabling the component keeps its routines";

  // Deactivating the object ends the routine for good, as the count of 0 shows.
  host->SetActive(false);
  engine.Step(2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, EndsWithItsDestroyedObject) {
  int ticks = 0;
  marker->StartRoutine(Forever(ticks));
  engine.scene().Destroy(*host);
  engine.Step(3);
  EXPECT_EQ(ticks, 2);  // the start, then frame 1 before the end-of-frame destruction
  EXPECT_EQ(engine->routines().count(), 0u);
}

// The name is taken by value so that the coroutine owns it across its waits; a reference to the
// caller's temporary would dangle after the first one.
Routine Named(std::string name, Wait wait, int times) {
  for (int i = 0; i < times; ++i) {
    co_await wait;
    Note(name);
  }
}

// Whatever they wait for, routines due in the same phase resume in the order they were started.
TEST_F(RoutineTest, RoutinesDueTogetherResumeInStartOrder) {
  marker->StartRoutine(Named("seconds", Seconds(0.03f), 1));
  marker->StartRoutine(Named("frames", NextFrame(), 2));
  marker->StartRoutine(Named("real", RealSeconds(0.03f), 1));
  engine.Step(2);
  // "frames" begins a new wait in frame 1 and still resumes between the other two in frame 2: the
  // order follows the start of the routine, not of its latest wait.
  EXPECT_THAT(Journal(), ElementsAre("update 1", "frames 1", "late 1", "update 2", "seconds 2",
                                     "frames 2", "real 2", "late 2"));
}

// The handle is taken by reference because the routine to stop is started only after this one.
Routine StopsAnother(RoutineHandle& other, Component& owner) {
  co_await NextFrame();
  owner.StopRoutine(other);
}

TEST_F(RoutineTest, ARoutineStoppedByOneResumedBeforeItDoesNotResume) {
  int ticks = 0;
  RoutineHandle victim;
  marker->StartRoutine(StopsAnother(victim, *marker));
  // Both are due in frame 1, but the stopper was started first and resumes first, so this routine
  // never reaches a second tick.
  victim = marker->StartRoutine(Forever(ticks));
  engine.Step(2);
  EXPECT_EQ(ticks, 1) << "only its first run, before the stop";
  EXPECT_EQ(engine->routines().count(), 0u);
}

// A component's destruction ends the routines it started; its object's others go on.
TEST_F(RoutineTest, ADestroyedComponentEndsOnlyItsOwnRoutines) {
  int mine = 0, others = 0;
  Probe& doomed = host->AddComponent<Probe>();
  doomed.StartRoutine(Forever(mine));
  marker->StartRoutine(Forever(others));
  engine.scene().DestroyImmediate(doomed);
  engine.Step(2);
  // Stopped after its first tick, while the marker's routine on the same object goes on through
  // both frames.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(others, 3);
  EXPECT_EQ(engine->routines().count(), 1u);
}

// Many waits stopped before they wake leave the one that stays on time.
TEST_F(RoutineTest, StoppedWaitsLeaveTheRestOnTime) {
  float resumed = -1;
  for (int i = 0; i < 300; ++i) {
    // Each wait is stopped before its time, so none of them writes to `resumed`.
    RoutineHandle stopped = marker->StartRoutine(WaitGame(5.0f, resumed));
    marker->StopRoutine(stopped);
    engine.Step(1);
  }
  const float startedAt = Time::time();
  marker->StartRoutine(WaitGame(0.25f, resumed));
  // Frames of 0.125 s divide the 0.25 s wait evenly, so it should end on the second frame with no
  // overshoot.
  engine.Advance(0.5, 0.125);
  EXPECT_NEAR(resumed, startedAt + 0.25f, 1e-4);
  EXPECT_EQ(engine->routines().count(), 0u);
}

Routine StopsItself(Component& owner, RoutineHandle& self, int& ticks) {
  for (;;) {
    // The first run happens inside StartRoutine, before its result is stored in `self`, so the
    // stop waits for the second tick. The body then runs on to its next wait and is not resumed
    // from there.
    if (++ticks == 2) owner.StopRoutine(self);
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
  int ticks = 0;
  RoutineHandle self;
  self = marker->StartRoutine(StopsItself(*marker, self, ticks));
  engine.Step(5);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelay) {
  int calls = 0;
  marker->Invoke([&calls] { ++calls; }, 0.1f);
  // Stops at 0.08 s, short of the 0.1 s delay. The next call runs well past it, to 0.18 s, which
  // would also reveal a repeated call.
  engine.Advance(0.08, 0.02);
  EXPECT_EQ(calls, 0);
  engine.Advance(0.1, 0.02);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fw::test
