/*
 * Checks how hinge and fixed joints hold bodies in a running simulation, and what they do when a
 * setting or a partner changes. The usual test builds an engine of its own, puts bodies and a
 * joint into its scene, steps the engine and measures positions, angles or speeds. Joint fields
 * are plain assignments, so steps are run between a change and the check of its effect. A joint
 * with no connected body holds its body to a fixed place in the world.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

TEST(HingeJoint, HoldsABodyAtItsAnchorAndDestroyingItFreesTheBody) {
  TestEngine engine;
  SceneObject& lamp = AddBox(engine.scene(), "lamp", {0, 5, 0}).object();
  PhysicsBody& body = AddBody(lamp);
  HingeJoint& hinge = lamp.AddComponent<HingeJoint>();
  hinge.anchor = {0, 1, 0};  // the top face: (0, 6, 0) in the world
  hinge.axis = {0, 0, 1};
  body.SetVelocity({3, 0, 0});  // swing it about the anchor
  for (int i = 0; i < 100; ++i) {
    engine.Step(1);
    const Vector3 anchor = lamp.node().TransformPoint(hinge.anchor);
    // The anchor is in the body's own space, so it goes through the node's present pose before it
    // is compared with the world point. Checking after every step catches a joint that gives way
    // in mid swing and recovers by the end.
    ASSERT_NEAR(Vector3::Distance(anchor, {0, 6, 0}), 0.0f, 0.02f) << "step " << i;
  }
  EXPECT_NEAR(hinge.connectedAnchor.y, 6.0f, 1e-4f) << "worked out from where the body was";
  EXPECT_NEAR(lamp.node().position().z, 0.0f, 1e-3f) << "it swings in its plane only";
  EXPECT_GT(std::abs(lamp.node().position().x), 0.01f) << "and it does swing";

  engine.scene().Destroy(hinge);
  engine.Step(30);
  // While hinged, the centre stays one unit from (0, 6, 0) and cannot sink below 5, so a height
  // under 4 proves it is loose.
  EXPECT_LT(lamp.node().position().y, 4.0f) << "free, it falls";
}

TEST(HingeJoint, LimitsBoundTheAngleOnlyWhenSwitchedOn) {
  for (const bool limited : {false, true}) {
    TestEngine engine;
    SceneObject& door = AddBox(engine.scene(), "door", {0, 0, 0}, {1, 2, 0.1f}).object();
    PhysicsBody& body = AddBody(door, false);
    HingeJoint& hinge = door.AddComponent<HingeJoint>();
    hinge.axis = {0, 1, 0};
    hinge.limits.min = -30;
    hinge.limits.max = 30;
    hinge.useLimits = limited;
    // At 3 radians a second, 50 steps of a fiftieth of a second would turn an unhindered door
    // about 172 degrees, far past either limit.
    body.SetAngularVelocity({0, 3, 0});
    float widest = 0;
    for (int i = 0; i < 50; ++i) {
      engine.Step(1);
      // The widest angle of the whole run is kept, since a door stopped at its limit may have
      // turned back by the last step.
      widest = std::max(widest, Quaternion::Angle(Quaternion::Identity(), door.node().rotation()));
    }
    if (limited) {
      EXPECT_LT(widest, 33.0f);
    } else {
      EXPECT_GT(widest, 60.0f) << "stored limits do nothing until switched on";
    }
  }
}

TEST(HingeJoint, AddsABodyToAnObjectWithoutOne) {
  TestEngine engine;
  SceneObject& swing = engine.scene().CreateObject("swing");
  swing.AddComponent<HingeJoint>();
  // No step is run first: the body must be there as soon as the joint has been added.
  EXPECT_NE(swing.GetComponent<PhysicsBody>(), nullptr);
}

TEST(HingeJoint, MovingTheAnchorPullsTheBody) {
  TestEngine engine;
  SceneObject& weight = AddSphere(engine.scene(), "weight", {0, 3, 0}).object();
  AddBody(weight);
  HingeJoint& rope = weight.AddComponent<HingeJoint>();
  rope.axis = {0, 0, 1};
  // Left on, this would have the connected anchor worked out from the body's pose, as in the first
  // test, instead of kept at the point set below.
  rope.autoConfigureConnectedAnchor = false;
  rope.connectedAnchor = {0, 5, 0};  // a fixed point of the world
  rope.anchor = {0, 2, 0};
  engine.Step(10);
  EXPECT_NEAR(weight.node().position().y, 3.0f, 0.02f);
  // The hinge keeps the two anchors together, so the upright weight hangs at 5 - 2 = 3 before this
  // and at 5 - 4 = 1 after it.
  rope.anchor = {0, 4, 0};  // a longer rope
  engine.Step(100);
  EXPECT_NEAR(weight.node().position().y, 1.0f, 0.05f);
}

TEST(FixedJoint, WeldsTwoBodiesUntilDestroyed) {
  TestEngine engine;
  SceneObject& cart = AddBox(engine.scene(), "cart", {0, 3, 0}).object();
  PhysicsBody& cartBody = AddBody(cart, false);
  SceneObject& load = AddBox(engine.scene(), "load", {2, 3, 0}).object();
  PhysicsBody& loadBody = AddBody(load, false);
  FixedJoint& weld = load.AddComponent<FixedJoint>();
  weld.connectedBody = &cartBody;
  cartBody.SetVelocity({2, 0, 0});  // shared by the welded pair: both go at 1
  engine.Step(50);
  EXPECT_NEAR(loadBody.velocity().x, 1.0f, 0.01f);
  EXPECT_NEAR(load.node().position().x - cart.node().position().x, 2.0f, 0.01f);
  EXPECT_NEAR(load.node().position().y, 3.0f, 0.01f);

  engine.scene().Destroy(weld);
  engine.Step(1);
  EXPECT_EQ(engine->physics().jointCount(), 0u);
  // Rising at 3 for 25 steps, half a second, takes the cart from 3 to about 4.5; a load still
  // welded to it would be carried along.
  cartBody.AddForce({0, 3, 0}, ForceMode::kVelocityChange);
  engine.Step(25);
  EXPECT_GT(cart.node().position().y, 4.0f) << "released, the cart goes its own way";
  EXPECT_NEAR(load.node().position().y, 3.0f, 0.01f);
}

TEST(FixedJoint, ConnectingABodyLaterTakesEffect) {
  TestEngine engine;
  SceneObject& anchor = AddBox(engine.scene(), "anchor", {0, 3, 0}).object();
  PhysicsBody& anchorBody = AddBody(anchor, false);
  anchorBody.SetKinematic(true);
  SceneObject& load = AddBox(engine.scene(), "load", {0, 1.5f, 0}).object();
  AddBody(load);
  FixedJoint& weld = load.AddComponent<FixedJoint>();
  engine.Step(10);  // welded to the world where it was
  EXPECT_NEAR(load.node().position().y, 1.5f, 0.02f);
  weld.connectedBody = &anchorBody;
  // This step lets the weld take its new partner while the load is still 1.5 straight below it.
  // The anchor's later move to x = 4 should then bring the load to x = 4 as well.
  engine.Step(1);
  anchor.node().SetPosition({4, 3, 0});  // the kinematic anchor moves, the load follows
  engine.Step(40);
  EXPECT_NEAR(load.node().position().x, 4.0f, 0.05f);
}

TEST(FixedJoint, HoldsOnToTheWorldOnceItsConnectedBodyIsDestroyed) {
  TestEngine engine;
  SceneObject& post = AddBox(engine.scene(), "post", {0, 3, 0}).object();
  PhysicsBody& postBody = AddBody(post, false);
  SceneObject& sign = AddBox(engine.scene(), "sign", {0, 1.5f, 0}).object();
  PhysicsBody& signBody = AddBody(sign);
  FixedJoint& weld = sign.AddComponent<FixedJoint>();
  weld.connectedBody = &postBody;
  engine.Step(5);
  engine.scene().DestroyImmediate(post);
  // The sign is subject to gravity, and a second of free fall would take it far below 1.5, so
  // staying there shows the weld now holds to the world.
  engine.Step(50);
  EXPECT_NEAR(sign.node().position().y, 1.5f, 0.05f) << "welded where it was";
  // Without a body of its own the joint holds nothing and waits for one.
  engine.scene().DestroyImmediate(signBody);
  engine.Step(5);
  // The joint is still counted while it waits, unlike a destroyed one, which leaves the count.
  EXPECT_EQ(engine->physics().jointCount(), 1u);
  EXPECT_EQ(engine->physics().bodyCount(), 0u);
}

}  // namespace
}  // namespace fw::test
