/*
 * Follows a trail frame by frame as its object moves, checking which points it records, when they
 * expire and what reaches the RenderFrame. Each step moves the node first and then runs the frame,
 * so the point recorded is the position just reached.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderModel.h"
#include "platform/render/TrailRenderer.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// A hovercraft-like object moving 1 unit along +X per 0.1 s frame, with a trail.
class TrailTest : public ::testing::Test {
 protected:
  TrailTest()
      : object(engine.scene().CreateObject("Boat")), trail(object.AddComponent<TrailRenderer>()) {
    // Falls between two multiples of the 0.1 s frame, so rounding of the clock can't decide
    // whether a point has expired.
    trail.time = 0.45f;
  }
  void Move(int frames) {
    for (int i = 0; i < frames; ++i) {
      object.node().Translate({1, 0, 0}, Space::kWorld);
      engine->RunFrame(0.1);
    }
  }
  TestEngine engine;
  // The references are bound from engine in the constructor's initialiser list, so engine must
  // stay declared before them.
  SceneObject& object;
  TrailRenderer& trail;
};

TEST_F(TrailTest, RecordsItsPathAndDropsPointsOlderThanItsTime) {
  Move(3);
  ASSERT_EQ(trail.points().size(), 3u);
  EXPECT_EQ(trail.points().front().position, Vector3(1, 0, 0));
  EXPECT_EQ(trail.points().back().position, Vector3(3, 0, 0));
  // After these moves the points at x = 3 to 7 are 0.4 to 0 s old and stay; the one at x = 2 is
  // 0.5 s old and goes.
  Move(4);
  // Points live 0.45 s: those of the last four frames remain.
  ASSERT_EQ(trail.points().size(), 5u);
  EXPECT_EQ(trail.points().front().position, Vector3(3, 0, 0));
  const RenderFrame frame = RenderModel::Collect(engine.scene());
  ASSERT_EQ(frame.trails.size(), 1u);
  EXPECT_EQ(frame.trails[0].points.back(), Vector3(7, 0, 0)) << "the head is the node";
}

TEST_F(TrailTest, RecordsOnlyWhileEmittingAndAfterEnoughMovement) {
  trail.emitting = false;
  Move(2);
  EXPECT_TRUE(trail.points().empty());
  trail.emitting = true;
  // Emission resumes at x = 3, which is recorded; x = 4 is only 1 away, x = 5 is 2 away and
  // recorded, x = 6 is again too near.
  trail.minVertexDistance = 1.5f;
  Move(4);
  EXPECT_EQ(trail.points().size(), 2u) << "every other frame moves far enough";
  engine.Advance(1.0, 0.1);
  EXPECT_EQ(trail.points().size(), 1u) << "standing still keeps one fresh point";
}

TEST_F(TrailTest, HidingTheTrailForgetsItsPoints) {
  Move(3);
  trail.SetEnabled(false);
  EXPECT_TRUE(trail.points().empty());
  EXPECT_TRUE(RenderModel::Collect(engine.scene()).trails.empty());
  Move(2);
  EXPECT_TRUE(trail.points().empty());
  trail.SetEnabled(true);
  Move(1);
  EXPECT_EQ(trail.points().size(), 1u);
}

}  // namespace
}  // namespace fw::test
