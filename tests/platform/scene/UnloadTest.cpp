/*
 * Checks that what a component makes while its scene is being replaced is torn down along with
 * that scene. The tank's OnDestroy clones a wreck with a collider, a routine and a probe, and the
 * test then looks for leftovers in the journal, the physics and the routines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics.h"
#include "platform/time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

// Ticks in a routine from the moment it is enabled.
class Ticker : public Component {
 public:
  FW_COMPONENT(Ticker)
  static inline int ticks = 0;

 protected:
  void OnEnable() override { StartRoutine(Tick()); }

 private:
  static Routine Tick() {
    for (;;) {
      // Waits before it counts, so ticks stays 0 unless a later frame resumes the routine.
      co_await NextFrame();
      ++ticks;
    }
  }
};

// Leaves a wreck behind when destroyed.
class LeavesWreck : public Component {
 public:
  FW_COMPONENT(LeavesWreck)
  const SceneObject* wreck = nullptr;

 protected:
  void OnDestroy() override { scene().Instantiate(*wreck); }
};

TEST(Unload, ObjectsMadeWhileTheSceneUnloadsGoWithItHooksAndAll) {
  Journal().clear();
  Ticker::ticks = 0;
  TestEngine engine;
  Scene templates("templates");
  SceneObject& wreck = templates.CreateObject("wreck");
  wreck.AddComponent<SphereCollider>();
  wreck.AddComponent<Ticker>();
  wreck.AddComponent<Probe>();
  engine.scene().CreateObject("tank").AddComponent<LeavesWreck>().wreck = &wreck;

  engine->ReplaceScene(engine->NewScene("Next"));
  EXPECT_THAT(Journal(),
              ElementsAre("wreck.Awake", "wreck.OnEnable", "wreck.OnDisable", "wreck.OnDestroy"));
  EXPECT_EQ(engine->physics().colliderCount(), 0u);
  EXPECT_EQ(engine->routines().count(), 0u);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
  // Gives a routine that had survived three frames in which to raise ticks.
  engine.Step(3);
  EXPECT_EQ(Ticker::ticks, 0);
}

}  // namespace
}  // namespace fw::test
