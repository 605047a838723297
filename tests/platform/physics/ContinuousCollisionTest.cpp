// A small fast body (a shot) meets a thin wall. Without a swept test it may stand past the wall's
// middle after one step, where the nearest way out is the far side; the sweep stops it at the
// near face, whatever the phase of its steps.

#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

TEST(ContinuousCollision, AFastSmallBodyStopsAtAThinWallAndReportsIt) {
  constexpr float kSpeed = 59;  // 1.18 a step, more than half the wall's thickness
  const float stepLength = kSpeed / 50;
  for (int phase = 0; phase < 24; ++phase) {
    SCOPED_TRACE(phase);
    TestEngine engine;
    AddBox(engine.scene(), "wall", {0, 0, -99}, {20, 20, 2});
    const float start = -90 - stepLength * static_cast<float>(phase) / 24;
    SphereCollider& shot = AddSphere(engine.scene(), "shot", {0, 0, start}, 0.12f);
    PhysicsBody& body = AddBody(shot.object(), false);
    auto& contacts = shot.object().AddComponent<ContactRecorder>();
    body.SetVelocity({0, 0, -kSpeed});
    engine.Step(20);
    EXPECT_GT(shot.node().position().z, -98.0f) << "in front of the wall";
    EXPECT_EQ(contacts.Count("hit wall"), 1u);
  }
}

}  // namespace
}  // namespace fw::test
