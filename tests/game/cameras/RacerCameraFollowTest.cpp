// The rig's work in each physics step: aim, follow with its locks and limits, turn, revolve.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/cameras/CameraRigScene.h"

namespace game::test {
namespace {

using fw::Quaternion;
using fw::Vector3;

// Every motion is switched on, but the focus is never handed to the rig through
// SwitchFocusedObject; that call alone separates this setup from one that moves.
TEST(RacerCameraFollow, WithoutAFocusTheRigNeitherMovesNorTurns) {
  CameraRigScene s;
  s.Configure(R"({"follow": true, "rotate": true, "lookAt": true})");
  s.rig.revolve = true;
  s.rigNode().SetPosition({1, 2, 3});
  const Quaternion cameraRotation = s.cameraNode().rotation();
  s.focus.SetPositionAndRotation({10, 0, 10}, Quaternion::Euler(0, 90, 0));

  // 50 steps are one second, in which a working revolve would turn the rig by 10 degrees.
  s.Steps(50);

  EXPECT_EQ(s.rigNode().position(), Vector3(1, 2, 3));
  EXPECT_EQ(s.rigNode().rotation(), Quaternion::Identity());
  EXPECT_EQ(s.cameraNode().rotation(), cameraRotation);
}

TEST(RacerCameraFollow, TheFollowIsASmoothDampThatCarriesItsVelocity) {
  CameraRigScene s;
  s.Configure(R"({"follow": true, "cameraSmoothTime": 0.2})");
  s.rig.SwitchFocusedObject(s.focus);
  s.focus.SetPosition({10, 0, 0});

  // The same law, step by step, with the velocity carried across steps.
  Vector3 expected;
  Vector3 velocity;
  for (int step = 1; step <= 8; ++step) {
    // SmoothDamp updates `velocity` in place. A rig that began each step with zero velocity would
    // fall behind this sequence from the second step on.
    expected =
        Vector3::SmoothDamp(expected, {10, 0, 0}, velocity, 0.2f, fw::mathf::kInfinity, 0.02f);
    s.Steps(1);
    EXPECT_EQ(s.rigNode().position(), expected) << "step " << step;
  }
  // After 0.16 s the rig must be well on its way yet not there, so the comparison above covered
  // real movement and not a jump or a standstill.
  EXPECT_GT(s.rigNode().position().x, 0.5f);
  EXPECT_LT(s.rigNode().position().x, 9.0f);

  float last = s.rigNode().position().x;
  for (int step = 0; step < 100; ++step) {
    s.Steps(1);
    ASSERT_GE(s.rigNode().position().x, last) << "the approach never turns back";
    ASSERT_LE(s.rigNode().position().x, 10.0f) << "nor overshoots";
    last = s.rigNode().position().x;
  }
  EXPECT_NEAR(last, 10.0f, 1e-3f);
}

// The rig starts at (1, 2, 3) and the focus is at (10, 5, -8). A locked axis keeps the first value
// and a free one reaches the second, so locking Y alone settles at (10, 2, -8).
TEST(RacerCameraFollow, APositionLockKeepsTheRigsOwnCoordinate) {
  struct Case {
    const char* locks;
    Vector3 settled;
  };
  const Case cases[] = {
      {R"({})", {10, 5, -8}},
      {R"({"lockXPosition": true})", {1, 5, -8}},
      {R"({"lockYPosition": true})", {10, 2, -8}},
      {R"({"lockZPosition": true})", {10, 5, 3}},
      {R"({"lockXPosition": true, "lockYPosition": true, "lockZPosition": true})", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    CameraRigScene s;
    s.Configure(c.locks);
    s.rig.SetFollow(true);
    s.rig.SwitchFocusedObject(s.focus);
    s.rigNode().SetPosition({1, 2, 3});
    s.focus.SetPosition({10, 5, -8});

    // 100 steps are 2 s, 40 times the default smooth time of 0.05 s, long enough for the follow to
    // come to rest.
    s.Steps(100);

    EXPECT_EQ(s.rigNode().position(), c.settled) << c.locks;
  }
}

TEST(RacerCameraFollow, TheAccessorsSwitchThePositionLocks) {
  CameraRigScene s;
  s.rig.SetFollow(true);
  s.rig.SwitchFocusedObject(s.focus);
  s.rigNode().SetPosition({1, 2, 3});
  s.focus.SetPosition({10, 5, -8});
  s.rig.SetLockYPosition(true);
  EXPECT_TRUE(s.rig.LockYPosition());
  s.Steps(100);
  EXPECT_EQ(s.rigNode().position(), Vector3(10, 2, -8));

  // The lock is read while the rig runs: once it is off, Y leaves 2 for the focus's 5 without the
  // focus being set again.
  s.rig.SetLockYPosition(false);
  s.Steps(100);
  EXPECT_EQ(s.rigNode().position(), Vector3(10, 5, -8));
}

TEST(RacerCameraFollow, ALimitedFollowSettlesInsideTheBox) {
  // One scene serves all the cases, so each starts where the last one settled. The resting place
  // must therefore depend on the focus and the limits alone.
  CameraRigScene s;
  struct Case {
    const char* name;
    Vector3 minLimit;
    Vector3 maxLimit;
    Vector3 focus;
    Vector3 settled;
  };
  // In the last row the X limits are crossed, minimum 3 and maximum 1, with the focus at -8. The
  // minimum has the final say and gives 3; applying the maximum last would give 1.
  const Case cases[] = {
      {"focus inside", {-5, -1, -5}, {5, 1, 5}, {2, 0, -3}, {2, 0, -3}},
      {"focus beyond two faces", {-5, -1, -5}, {5, 1, 5}, {20, 0, -20}, {5, 0, -5}},
      {"focus above the box", {-5, -1, -5}, {5, 1, 5}, {0, 9, 0}, {0, 1, 0}},
      {"minimum above the maximum wins", {3, -1, -5}, {1, 1, 5}, {-8, 0, 0}, {3, 0, 0}},
  };
  s.rig.SetFollow(true);
  s.rig.SwitchFocusedObject(s.focus);
  s.rig.SetCamFollowLimited(true);
  for (const Case& c : cases) {
    s.rig.SetMinLimit(c.minLimit);
    s.rig.SetMaxLimit(c.maxLimit);
    s.focus.SetPosition(c.focus);
    s.Steps(100);
    EXPECT_EQ(s.rigNode().position(), c.settled) << c.name;
  }

  // The limits keep their values and only the switch goes off. The focus is still at -8 from the
  // last case, so the rig leaves 3 and passes the old minimum.
  s.rig.SetCamFollowLimited(false);
  s.Steps(100);
  EXPECT_EQ(s.rigNode().position(), Vector3(-8, 0, 0)) << "unlimited again";
}

TEST(RacerCameraFollow, TheAimLooksAtTheFocusPlusTheOffsetEachStep) {
  CameraRigScene s;
  s.rig.SwitchFocusedObject(s.focus);
  s.rig.SetLookAt(true);
  s.rig.SetOffset({0, 1, 0});
  s.focus.SetPosition({4, 0, 10});
  // A single step is enough because the aim is not smoothed. Follow is off, so the rig stays at
  // the origin and the camera at (0, 2, -5), and only the camera's rotation changes. The aimed
  // point is the focus at (4, 0, 10) plus the offset, (4, 1, 10).
  s.Steps(1);
  EXPECT_TRUE(LooksAt(s.cameraNode(), {4, 1, 10}));
  EXPECT_GT(s.cameraNode().up().y, 0) << "the world's up stays up";

  s.focus.SetPosition({-6, 0, 3});
  s.Steps(1);
  EXPECT_TRUE(LooksAt(s.cameraNode(), {-6, 1, 3}));

  s.rig.SetLookAt(false);
  // Taken after the aim is switched off, so that the focus's next move would show up as a
  // difference.
  const Quaternion held = s.cameraNode().rotation();
  s.focus.SetPosition({6, 0, 3});
  s.Steps(5);
  EXPECT_EQ(s.cameraNode().rotation(), held);
}

TEST(RacerCameraFollow, TheTurnSlerpsTowardTheFocusAtThreePerSecond) {
  CameraRigScene s;
  s.rig.SetRotate(true);
  s.rig.SwitchFocusedObject(s.focus);
  s.focus.SetRotation(Quaternion::Euler(0, 90, 0));
  s.Steps(1);
  // The share of the turn made in one step is 3 * 0.02 = 0.06, which brings the rig 5.4 of the 90
  // degrees.
  EXPECT_EQ(s.rigNode().rotation(),
            Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.06f));
  // Each step leaves 0.94 of the angle, so after 201 steps about 0.0004 degrees remain.
  s.Steps(200);
  EXPECT_EQ(s.rigNode().rotation(), Quaternion::Euler(0, 90, 0));
}

TEST(RacerCameraFollow, RotationLocksZeroTheirComponentsAndKeepAUnitRotation) {
  struct Case {
    const char* locks;
    bool x, y, z;
  };
  const Case cases[] = {
      {R"({})", false, false, false},
      {R"({"lockXRotation": true, "lockZRotation": true})", true, false, true},
      {R"({"lockYRotation": true})", false, true, false},
      {R"({"lockXRotation": true, "lockYRotation": true})", true, true, false},
  };
  const Quaternion aim = Quaternion::Euler(30, 120, 15);
  for (const Case& c : cases) {
    CameraRigScene s;
    s.Configure(c.locks);
    s.rig.SetRotate(true);
    s.rig.SwitchFocusedObject(s.focus);
    s.focus.SetRotation(aim);

    s.Steps(300);

    // The turn settles where the locked components of the focus's rotation leave it.
    const Quaternion settled =
        Quaternion(c.x ? 0 : aim.x, c.y ? 0 : aim.y, c.z ? 0 : aim.z, aim.w).Normalized();
    // Dropping components shortens the quaternion, so the expected value is scaled back to unit
    // length. With X and Z locked, (0, y, 0, w) / sqrt(y * y + w * w) is left, a pure yaw.
    const Quaternion rotation = s.rigNode().rotation();
    EXPECT_EQ(rotation, settled) << c.locks;
    EXPECT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f) << c.locks;
    // EXPECT_FLOAT_EQ allows a few units in the last place, which next to zero is almost nothing:
    // a locked component must be zero, not merely small.
    if (c.x) {
      EXPECT_FLOAT_EQ(rotation.x, 0) << c.locks;
    }
    if (c.y) {
      EXPECT_FLOAT_EQ(rotation.y, 0) << c.locks;
    }
    if (c.z) {
      EXPECT_FLOAT_EQ(rotation.z, 0) << c.locks;
    }
  }
}

// A unit quaternion with x and z at zero turns about Y alone, so the rig's up stays (0, 1, 0). It
// is checked in each step, since a slerp toward a tilted focus would lean on the way if the locks
// were applied only at the end.
TEST(RacerCameraFollow, AYawOnlyRigKeepsItsUpWhileTheFocusPitchesAndRolls) {
  CameraRigScene s;
  s.Configure(R"({"rotate": true, "lockXRotation": true, "lockZRotation": true})");
  s.rig.SwitchFocusedObject(s.focus);
  for (const Vector3& euler : {Vector3(40, 30, 0), Vector3(0, 200, 170), Vector3(-60, 90, 80)}) {
    s.focus.SetRotation(Quaternion::Euler(euler));
    for (int step = 0; step < 50; ++step) {
      s.Steps(1);
      ASSERT_NEAR(s.rigNode().up().y, 1.0f, 1e-5f) << euler << " step " << step;
    }
  }
}

TEST(RacerCameraFollow, WhenTheLocksStripTheTurnBareTheRigKeepsItsRotation) {
  CameraRigScene s;
  // Upside down about Z with Z locked: only rounding noise is left to scale back to unit length.
  s.Configure(R"({"rotate": true, "lockZRotation": true})");
  s.rig.SwitchFocusedObject(s.focus);
  const Quaternion upsideDown = Quaternion::Euler(0, 0, 180);
  s.rigNode().SetRotation(upsideDown);
  // Rig and focus share one rotation, so the slerp changes nothing and only the lock can act. It
  // removes z, which carries nearly the whole half turn; scaling up the tiny w that remains would
  // snap the rig upright.
  s.focus.SetRotation(upsideDown);
  s.Steps(10);
  EXPECT_EQ(s.rigNode().rotation(), upsideDown);
}

TEST(RacerCameraFollow, RevolvingTurnsTheRigTenDegreesPerSecondAboutItsOwnUp) {
  CameraRigScene s;
  // Needed even though the focus's position plays no part here: revolving does nothing without a
  // focus.
  s.rig.SwitchFocusedObject(s.focus);
  const Quaternion pitched = Quaternion::Euler(20, 0, 0);
  s.rigNode().SetRotation(pitched);
  s.rig.revolve = true;
  s.Steps(50);
  // 50 steps make one second, 10 degrees in all. With the spin on the right of the product it
  // turns about the rig's pitched up axis; on the left it would turn about the world's.
  EXPECT_EQ(s.rigNode().rotation(), pitched * Quaternion::AngleAxis(10, Vector3::Up()));
  EXPECT_NE(s.rigNode().rotation(), Quaternion::AngleAxis(10, Vector3::Up()) * pitched)
      << "about its own axis, not the world's";

  s.rig.revolve = false;
  const Quaternion stopped = s.rigNode().rotation();
  s.Steps(50);
  EXPECT_EQ(s.rigNode().rotation(), stopped);
}

TEST(RacerCameraFollow, TheRigMovesInThePhysicsStepNotTheFrame) {
  CameraRigScene s;
  s.rig.SetFollow(true);
  s.rig.SwitchFocusedObject(s.focus);
  s.focus.SetPosition({10, 0, 0});
  // A frame shorter than the physics step holds no step: the s.rig waits for one.
  s.engine->RunFrame(0.01);
  EXPECT_EQ(s.rigNode().position(), Vector3::Zero());
  // The time left from the first frame is kept: 0.01 + 0.01 reaches the 0.02 s of a physics step,
  // and the rig moves.
  s.engine->RunFrame(0.01);
  EXPECT_NE(s.rigNode().position(), Vector3::Zero());
}

}  // namespace
}  // namespace game::test
