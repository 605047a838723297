/*
 * Plays finger presses and drags into the input, steps frames of 0.02 s and compares where the
 * hull, its effects and its health bar end up with values worked out by hand. A press is read in
 * one frame's update and acted on by the next physics step, so most checks on a held finger need
 * two frames. Tests that leave controlMode alone steer by the on-screen joystick; the dragging
 * tests set MANUAL before the drive starts. Tables of cases share one hovercraft, so each row
 * resets the pose and lifts the finger before the next one.
 */
#include <gtest/gtest.h>

#include "game/enemies/Enemy.h"
#include "game/enemies/SquadFormation.h"
#include "tests/game/hovercraft/HovercraftTest.h"

namespace game::test {
namespace {

using fw::Quaternion;
using fw::Vector2;
using fw::Vector3;

// The hull's heading as a yaw in degrees, 0..360.
float Yaw(const fw::Node& node) {
  return node.eulerAngles().y;
}

// Compares directions and not yaw angles, so a heading just left of north, 359.9 degrees, still
// counts as north. The check on Y also catches a hull that pitches up or down. The tolerance of
// 0.02 is a little over one degree.
void ExpectHeading(const fw::Node& node, const Vector3& expected) {
  const Vector3 forward = node.forward();
  EXPECT_NEAR(forward.x, expected.x, 0.02f);
  EXPECT_NEAR(forward.y, expected.y, 0.02f);
  EXPECT_NEAR(forward.z, expected.z, 0.02f);
}

class HovercraftDrivingTest : public HovercraftTest {
 protected:
  /// A finger down at `press` (offset from the screen centre), then moved by `drag` pixels.
  void Hold(Vector2 press, Vector2 drag) {
    // The press gets a frame of its own, so the press point is taken here and not where the drag
    // ends.
    input.PressPointer(FromCentre(press));
    Frame();
    input.MovePointer(FromCentre(press + drag));
    Frame();
  }
};

TEST_F(HovercraftDrivingTest, DrivesAlongItsHeadingAtSpeedTimesTheStepPressedDownByFive) {
  struct Case {
    const char* name;
    float yaw;
    Vector3 heading;
  };
  const Case cases[] = {{"north", 0, {0, 0, 1}},
                        {"east", 90, {1, 0, 0}},
                        {"south-west", 225, {-0.7071f, 0, -0.7071f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting 1 unit up, with nothing below: the push down alone brings it down.
    rig.node().SetPositionAndRotation({0, kHullHeight + 1, 0}, Quaternion::Euler(0, c.yaw, 0));
    // The body still carries the speed of the row before, which pointed another way.
    rig.body->SetVelocity(Vector3::Zero());
    if (!hovercraft().enabled()) StartDriving();
    // Five steps of 0.02 s: 5 units per second make 0.5 along the heading and 0.5 down. South-west
    // that is -0.7071 x 0.5 = -0.354 on both X and Z.
    Run(0.1);
    const Vector3 moved = rig.node().position() - Vector3(0, kHullHeight + 1, 0);
    // 250 x 0.02 = 5 units per second forward, 5 down.
    EXPECT_NEAR(moved.x, c.heading.x * 0.5f, 1e-3f);
    EXPECT_NEAR(moved.z, c.heading.z * 0.5f, 1e-3f);
    EXPECT_NEAR(moved.y, -0.5f, 1e-3f);
    EXPECT_NEAR(Yaw(rig.node()), c.yaw, 1e-3f) << "no finger, no turn";
  }
}

TEST_F(HovercraftDrivingTest, NothingMovesBeforeTheGameStarts) {
  AddGround(scene());
  // Init alone leaves the control switched off; StartDriving is what sets the hull moving.
  InitHovercraft();
  Run(1);
  EXPECT_EQ(rig.node().position(), Vector3(0, kHullHeight, 0));
}

TEST_F(HovercraftDrivingTest, OnTheGroundItKeepsGoingStraightWithNoFingerDown) {
  AddGround(scene());
  StartDriving();
  // At full speed two seconds would be 10 units; the check asks for more than half of that.
  Run(2);
  // The ground's friction takes some of the speed; the line and the height stay.
  EXPECT_GT(rig.node().position().z, 5);
  EXPECT_NEAR(rig.node().position().y, kHullHeight, 0.05f) << "carried by the ground";
  EXPECT_NEAR(rig.node().position().x, 0, 1e-3f);
  EXPECT_NEAR(Yaw(rig.node()), 0, 1e-3f);
}

TEST_F(HovercraftDrivingTest, TheJoystickSteersRelativeToTheCamerasHeading) {
  struct Case {
    const char* name;
    float cameraYaw;
    Vector2 drag;  // pixels; 50 pixels are the stick's whole range on this screen
    Vector3 heading;
  };
  // The heading is the camera's yaw plus the stick's angle clockwise from up. Stick left with the
  // camera south is 180 + 270 = 450, which is 90 degrees, or +X. A centred stick adds nothing, so
  // the last row ends at the camera's own 270. The 50 pixels come from a movementRange of 100
  // canvas units on a canvas scaled by 0.5.
  const Case cases[] = {
      {"stick right, camera north", 0, {50, 0}, {1, 0, 0}},
      {"stick up, camera east", 90, {0, 50}, {1, 0, 0}},
      {"stick down, camera east", 90, {0, -50}, {-1, 0, 0}},
      {"stick left, camera south", 180, {-50, 0}, {1, 0, 0}},
      {"stick at rest turns to the camera's heading", 270, {0, 0}, {-1, 0, 0}},
  };
  AddGround(scene());
  StartDriving();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The camera looks down at 45 degrees; only its heading counts.
    camera->node().SetRotation(Quaternion::Euler(45, c.cameraYaw, 0));
    rig.node().SetPositionAndRotation({0, kHullHeight, 0}, Quaternion::Identity());
    Hold({0, 0}, c.drag);
    // The turn is gradual, so it gets three seconds to settle before the heading is compared.
    Run(3);
    ExpectHeading(rig.node(), c.heading);
    EXPECT_NEAR(rig.node().up().y, 1, 1e-3f) << "level on flat ground";
    input.ReleasePointer(FromCentre(c.drag));
    Frame();
  }
}

TEST_F(HovercraftDrivingTest, BetweenTouchesTheHeadingStaysAsItWas) {
  AddGround(scene());
  StartDriving();
  Hold({0, 0}, {50, 0});
  Run(0.1);
  input.ReleasePointer(FromCentre({50, 0}));
  Frame();
  // Read one frame after the release, when the finger is known to be up. A hull still turning
  // toward the stick's last direction would drift from this value in the second that follows.
  const float yaw = Yaw(rig.node());
  EXPECT_GT(yaw, 10) << "it had begun to turn right";
  Run(1);
  EXPECT_NEAR(Yaw(rig.node()), yaw, 1e-3f);
}

TEST_F(HovercraftDrivingTest, TheJoysticksBaseSitsUnderTheFingerInCanvasUnits) {
  InitHovercraft();
  hovercraft().SetEnabled(true);
  fw::RectNode& base = *rig.joystick->base();
  ASSERT_EQ(hovercraft().joystick.Get(), &base) << "found at Init";
  ASSERT_FLOAT_EQ(canvas->appliedScaleFactor(), 0.5f);
  // The screen's centre is (270, 480), so this press lies (100, 100) pixels from it. Divided by
  // the scale of 0.5 that is (200, 200) in canvas units, and the base's node must come back to the
  // pressed pixel.
  input.PressPointer({370, 580});
  Frame();
  EXPECT_EQ(hovercraft().pressedPosition, Vector2(100, 100)) << "pixels from the centre";
  EXPECT_EQ(base.anchoredPosition(), Vector2(200, 200)) << "canvas units";
  EXPECT_NEAR(base.node().position().x, 370, 1e-3f);
  EXPECT_NEAR(base.node().position().y, 580, 1e-3f);
}

TEST_F(HovercraftDrivingTest, WaterSpraysAndLandLeavesAWake) {
  struct Case {
    const char* tag;
    bool spray;
    fw::Color color;
    bool wake;
  };
  // Water and land rows must alternate: the check before the press expects the trail in the
  // opposite state, left by the row before. The first row relies on the trails being enabled from
  // the start. The untagged row shows that ground without the water tag gets the land effects.
  const Case cases[] = {{"Water", true, {0, 0.5f, 1, 1}, false},
                        {"Ground", false, {0.6f, 0.4f, 0.2f, 1}, true},
                        {"Water", true, {0, 0.5f, 1, 1}, false},
                        {"Untagged", false, {0.6f, 0.4f, 0.2f, 1}, true}};
  fw::SceneObject& ground = AddGround(scene()).object();
  StartDriving();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ground.SetTag(c.tag);
    Run(0.1);
    EXPECT_NE(rig.trail0->enabled(), c.wake) << "nothing changes without a finger";

    // The press is read in the frame's update; the next physics step looks at the ground.
    input.PressPointer(FromCentre({0, 0}));
    Frame();
    Frame();
    EXPECT_EQ(rig.engineFx->emissionEnabled(), c.spray);
    EXPECT_EQ(rig.engineFx->startColor.color, c.color);
    EXPECT_EQ(rig.trail0->enabled(), c.wake);
    EXPECT_EQ(rig.trail1->enabled(), c.wake);
    input.ReleasePointer(FromCentre({0, 0}));
    Frame();
  }
}

TEST_F(HovercraftDrivingTest, WithNoGroundBelowAHeldFingerPullsItDownAtOnce) {
  struct Case {
    const char* name;
    int groundLayer;  // -1: no ground at all
    float drop;       // in the one step with the finger down
  };
  // With the finger down the ray either finds ground or adds the pull: 1005 x 0.02 = 20.1 units in
  // one step against 5 x 0.02 = 0.1. In the last row the ground is 100 units down and still
  // counts, so what matters is a hit on the right layer, not its distance.
  const Case cases[] = {
      // The forward motion's push of 5 and a velocity change of 1000, both downward.
      {"nothing below", -1, 1005 * 0.02f},
      {"ground on a layer the ray does not look at", 0, 1005 * 0.02f},
      {"ground far below", kGroundLayer, 5 * 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::SceneObject* ground = nullptr;
    if (c.groundLayer >= 0) {
      ground = &AddGround(scene(), "Ground", -100).object();
      ground->SetLayer(c.groundLayer);
    }
    // Only the position is put back. The last row follows one with a pull of 1000, so its drop of
    // 0.1 also shows that the pull does not linger in the velocity.
    rig.node().SetPosition({0, kHullHeight, 0});
    if (!hovercraft().enabled()) StartDriving();
    input.PressPointer(FromCentre({0, 0}));
    Frame();
    // The frame before this only read the press; the next one is the single step that is measured.
    const float before = rig.node().position().y;
    Frame();
    EXPECT_NEAR(before - rig.node().position().y, c.drop, 0.01f);
    input.ReleasePointer(FromCentre({0, 0}));
    Frame();
    if (ground) fw::Destroy(*ground);
    Frame();
  }
}

TEST_F(HovercraftDrivingTest, DraggingTurnsTowardTheDragOnTheMap) {
  struct Case {
    const char* name;
    float startYaw;
    Vector2 drag;
    Vector3 heading;
  };
  // Right on the screen is +X and up is +Z, whatever the camera does, and the length of the drag
  // does not change the heading. The press is off-centre on purpose of the check: dragging (120,
  // 0) from (-30, 40) ends at (90, 40), which seen from the centre would be about 66 degrees and
  // not 90. Without a drag the hull turns north.
  const Case cases[] = {
      {"right of the press point", 0, {120, 0}, {1, 0, 0}},
      {"up from the press point", 90, {0, 120}, {0, 0, 1}},
      {"down-left", 0, {-80, -80}, {-0.7071f, 0, -0.7071f}},
      {"on the press point itself", 270, {0, 0}, {0, 0, 1}},
  };
  AddGround(scene());
  hovercraft().controlMode = HovercraftControl::ControlMode::MANUAL;
  StartDriving();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.node().SetPositionAndRotation({0, kHullHeight, 0}, Quaternion::Euler(0, c.startYaw, 0));
    Hold({-30, 40}, c.drag);
    Run(2);
    ExpectHeading(rig.node(), c.heading);
    input.ReleasePointer(FromCentre(Vector2(-30, 40) + c.drag));
    Frame();
  }
}

TEST_F(HovercraftDrivingTest, ADragMovesTheHullOnTopOfItsVelocity) {
  hovercraft().controlMode = HovercraftControl::ControlMode::MANUAL;
  // No ground is added, so no friction takes anything from the 5 units that the velocity
  // contributes.
  StartDriving();
  Hold({0, 0}, {0, 100});
  const float start = rig.node().position().z;
  Run(1);
  // Each step moves the hull by speed x step and its velocity is speed x step per second.
  EXPECT_NEAR(rig.node().position().z - start, 50 * 5 + 5, 0.1f);
}

TEST_F(HovercraftDrivingTest, TheFanSpinsOnlyWhileAFingerIsDown) {
  AddGround(scene());
  StartDriving();
  Run(0.5);
  EXPECT_NEAR(rig.fan->localEulerAngles().x, 0, 1e-3f);
  Hold({0, 0}, {0, 0});
  Run(0.96);  // one second of frames with the two of the press
  // The rig's fanSpeed is 90 degrees per second, and 50 frames of 0.02 s are one second. The sum
  // only works out if the frame that reads the press already turns the fan.
  EXPECT_NEAR(rig.fan->localEulerAngles().x, 90, 0.01f);
  input.ReleasePointer(FromCentre({0, 0}));
  Frame();
  const float stopped = rig.fan->localEulerAngles().x;
  Run(0.5);
  EXPECT_FLOAT_EQ(rig.fan->localEulerAngles().x, stopped);
}

TEST_F(HovercraftDrivingTest, APressAndAReleaseInOneFrameCountAsAPressUntilTheNextRelease) {
  StartDriving();
  input.ClickPointer(FromCentre({0, 0}));
  Frame();
  Run(0.5);
  EXPECT_TRUE(hovercraft().pressed);
  // Half a second at 90 degrees per second is 45, and the click's own frame adds 1.8.
  EXPECT_GT(rig.fan->localEulerAngles().x, 40) << "the fan spins on";
  // The click's release was passed over, so it takes a new press and a release in a later frame to
  // clear `pressed`.
  input.PressPointer(FromCentre({0, 0}));
  Frame();
  input.ReleasePointer(FromCentre({0, 0}));
  Frame();
  EXPECT_FALSE(hovercraft().pressed);
}

TEST_F(HovercraftDrivingTest, TheHealthBarHangsBelowTheHullOnTheScreen) {
  AddGround(scene());
  StartDriving();
  EXPECT_FALSE(rig.healthBar->object().activeSelf()) << "hidden at Init";
  // Switched on by hand, since no hit and no squad's zone shows the bar in this test.
  rig.healthBar->object().SetActive(true);
  Run(0.5);
  const Vector3 expected = camera->WorldToScreenPoint(rig.node().position() + Vector3(0, -5.6f, 0));
  EXPECT_NEAR(rig.healthBar->node().position().x, expected.x, 0.01f);
  EXPECT_NEAR(rig.healthBar->node().position().y, expected.y, 0.01f);
}

TEST_F(HovercraftDrivingTest,
       EnteringASquadsZoneSetsItsSoldiersOnTheHovercraftAndLeavingCallsThemOff) {
  AddGround(scene());
  // A squad's zone ahead, a trigger on the squad's locator, with two soldiers and a helper.
  fw::SceneObject& zone = scene().CreateObject("zone");
  zone.SetTag("EnemyTerrain");
  zone.node().SetPosition({0, 1, 6});
  fw::BoxCollider& volume = zone.AddComponent<fw::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {6, 4, 4};
  SquadFormation& squad = zone.AddComponent<SquadFormation>();
  std::vector<Enemy*> soldiers;
  for (float x : {-2.0f, 2.0f}) {
    fw::SceneObject& soldier = scene().CreateObject("soldier", &squad.node());
    soldier.node().SetLocalPosition({x, 0, 0});
    soldiers.push_back(&soldier.AddComponent<Enemy>());
  }
  // A child of the squad without an Enemy on it, which the zone's handling has to pass over.
  scene().CreateObject("flag", &squad.node());
  // Another trigger with another tag is no squad's zone.
  fw::SceneObject& puddle = scene().CreateObject("puddle");
  puddle.node().SetPosition({0, 1, 2});
  fw::BoxCollider& wet = puddle.AddComponent<fw::BoxCollider>();
  wet.isTrigger = true;
  wet.size = {6, 4, 1};

  StartDriving();
  // At most 2 units, so the hull's front is at 3 or less: already in the puddle, which starts at
  // 1.5, but short of the squad's zone, which starts at 4.
  Run(0.4);
  EXPECT_FALSE(rig.healthBar->object().activeSelf()) << "no squad's zone yet";
  // Now 1.6 s in all, at most 8 units. The hull's rear is then at 7 or less and the zone ends at
  // 8, so it cannot have left yet; the two seconds after that take it out.
  Run(1.2);
  for (Enemy* soldier : soldiers) EXPECT_EQ(soldier->hoverCraft().Get(), &rig.node());
  EXPECT_TRUE(rig.healthBar->object().activeSelf()) << "shown in a squad's zone";
  Run(2);
  for (Enemy* soldier : soldiers) EXPECT_FALSE(soldier->hoverCraft()) << "left behind";
}

TEST_F(HovercraftDrivingTest, ASquadsZoneStillSeesTheHovercraftAfterItsSwitchOff) {
  fw::SceneObject& zone = scene().CreateObject("zone");
  zone.SetTag("EnemyTerrain");
  zone.node().SetPosition({0, 1, 3});
  zone.AddComponent<fw::BoxCollider>().isTrigger = true;
  SquadFormation& squad = zone.AddComponent<SquadFormation>();
  Enemy& soldier = scene().CreateObject("soldier", &squad.node()).AddComponent<Enemy>();
  InitHovercraft();
  hovercraft().DisableHovercraft();
  rig.body->SetVelocity({0, 0, 5});
  // 5 units per second for 0.6 s is 3 units, which puts the hull at the zone's centre, so it is
  // still inside when the soldier is checked.
  Run(0.6);
  EXPECT_EQ(soldier.hoverCraft().Get(), &rig.node());
  EXPECT_FALSE(rig.healthBar->object().activeSelf()) << "a switched-off hovercraft shows no bar";
}

}  // namespace
}  // namespace game::test
