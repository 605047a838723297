// Switching the main camera between locations, moving the focus, and swinging to a new player.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/cameras/CameraRigScene.h"

namespace game::test {
namespace {

using fw::Quaternion;
using fw::Vector3;
using Type = RacerCamera::CameraType;

// Checks the camera rig's switches by their effect on the camera's pose, view and aim and on the
// callbacks. Tests build a fresh CameraRigScene, usually load the locations below, call a switch
// and then advance time with Steps, where one step is 0.02 s. The camera starts at (0, 2, -5) with
// a view of 45, so those numbers in a check mean that nothing has moved. Timed switches spread
// their work over passes, one a step, and call back after the last one.
constexpr const char* kLocations = R"({"cameraLocations": [
    {"cameraType": "LAUNCH", "position": [0, 3, -6], "rotation": [10, 0, 0], "fov": 0},
    {"cameraType": "JUMP", "position": [1, 4, -2], "rotation": [30, 20, 0], "fov": 60},
    {"cameraType": "JUMP", "position": [9, 9, 9], "rotation": [0, 0, 0], "fov": 90},
    {"cameraType": "BONUS", "position": [0, 1, -3], "rotation": [0, 350, 0], "fov": 70}]})";

// Each case needs a new scene, because a switch leaves its pose and view behind and the LAUNCH
// case relies on the initial 45. JUMP changes the view from 45 to 60, yet its callback must still
// see 45. The target offset (5, 5, 5) differs from the offset to show that an instant switch does
// not apply it.
TEST(RacerCameraSwitch, SwitchingAtOnceJumpsToTheFirstPoseOfTheTypeThenSetsTheView) {
  struct Case {
    Type type;
    Vector3 position;
    Vector3 rotation;
    float fov;
  };
  const Case cases[] = {
      {Type::JUMP, {1, 4, -2}, {30, 20, 0}, 60},   // the first of two JUMP locations
      {Type::LAUNCH, {0, 3, -6}, {10, 0, 0}, 45},  // fov 0 keeps the view
  };
  for (const Case& c : cases) {
    CameraRigScene s;
    s.Configure(kLocations);
    s.rig.SetOffset({0, 1, 0});
    s.rig.SetTargetOffset({5, 5, 5});
    int calls = 0;
    float fovInCallback = 0;
    // Without tweening the duration is ignored.
    s.rig.SwitchCamera(c.type, false, 2, [&] {
      ++calls;
      fovInCallback = s.camera.fieldOfView;
    });

    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(fovInCallback, 45) << "the view changes after the callback";
    EXPECT_FLOAT_EQ(s.camera.fieldOfView, c.fov);
    EXPECT_EQ(s.cameraNode().localPosition(), c.position);
    EXPECT_EQ(s.cameraNode().localRotation(), Quaternion::Euler(c.rotation));
    EXPECT_EQ(s.rig.Offset(), Vector3(0, 1, 0)) << "an instant switch leaves the offset";
    s.Steps(5);
    EXPECT_EQ(calls, 1);
  }
}

// Sixty steps are 1.2 s, longer than the one-second transition asked for, so a late callback would
// be caught too. A caller therefore gets no callback when the type is missing.
TEST(RacerCameraSwitch, ATypeThatNoLocationHasIsIgnored) {
  CameraRigScene s;
  s.Configure(R"({"cameraLocations": [{"cameraType": "JUMP", "position": [1, 4, -2]}]})");
  bool called = false;
  s.rig.SwitchCamera(Type::BONUS, false, 0, [&] { called = true; });
  s.rig.SwitchCamera(Type::LAUNCH, true, 1, [&] { called = true; });
  s.Steps(60);
  EXPECT_FALSE(called);
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(0, 2, -5));
  EXPECT_FLOAT_EQ(s.camera.fieldOfView, 45);
}

// A pass adds 0.02 / 1 to the fraction, and the first pass runs inside SwitchCamera. Fifty steps
// then make fifty-one passes, and the callback comes on step 51.
TEST(RacerCameraSwitch, AOneSecondTransitionMakesFiftyOnePassesAndEndsExactlyOnThePose) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.rig.SetTargetOffset({2, 0, 0});
  int calls = 0;
  s.rig.SwitchCamera(Type::LAUNCH, true, 1, [&] { ++calls; });

  // The offset runs from 0 to 2, so each pass shows its fraction t as offset.x / 2.
  std::vector<float> fractions{s.rig.Offset().x / 2};
  EXPECT_FLOAT_EQ(fractions.front(), 0.02f) << "the first pass runs at once";
  for (int step = 1; step <= 50; ++step) {
    s.Steps(1);
    // An unchanged value is not recorded, so the size of 51 checked below proves that each of the
    // fifty steps moved the offset.
    if (s.rig.Offset().x / 2 != fractions.back()) fractions.push_back(s.rig.Offset().x / 2);
    if (step == 25) {
      const float t = fractions.back();
      EXPECT_EQ(s.cameraNode().localPosition(), Vector3::Lerp({0, 2, -5}, {0, 3, -6}, t));
    }
  }
  ASSERT_EQ(fractions.size(), 51u);
  // Fifty single-precision additions of 0.02 stay just below 1; the fifty-first clamps.
  EXPECT_LT(fractions[49], 1.0f);
  EXPECT_GT(fractions[49], 0.9999f);
  EXPECT_EQ(fractions[50], 1.0f);
  EXPECT_EQ(s.rig.Offset().x, 2.0f);
  EXPECT_EQ(s.rig.Offset(), s.rig.TargetOffset());
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(0, 3, -6));
  EXPECT_EQ(s.cameraNode().localRotation(), Quaternion::Euler(10, 0, 0));
  EXPECT_EQ(calls, 0) << "the callback waits for the step after the last pass";

  s.Steps(1);
  EXPECT_EQ(calls, 1);
  s.Steps(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.rig.Offset().x, 2.0f);
}

// Twelve steps are 0.24 s, near the middle of the half-second tween, and twenty more reach 0.64 s,
// past its end. The first check asks just for a value between the ends, so it does not depend on
// the easing.
TEST(RacerCameraSwitch, ATimedSwitchTweensTheFieldOfViewAlongside) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.rig.SwitchCamera(Type::JUMP, true, 0.5f, nullptr);
  s.Steps(12);
  EXPECT_GT(s.camera.fieldOfView, 45);
  EXPECT_LT(s.camera.fieldOfView, 60);
  s.Steps(20);
  EXPECT_FLOAT_EQ(s.camera.fieldOfView, 60);
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(1, 4, -2));
}

// Not even one pass runs, so the offset stays zero although its target is (2, 0, 0). The callback
// fires inside the call, before any step.
TEST(RacerCameraSwitch, ANegativeDurationMovesNothingAndCallsBackAtOnce) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.rig.SetTargetOffset({2, 0, 0});
  int calls = 0;
  s.rig.SwitchCamera(Type::LAUNCH, true, -1, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(0, 2, -5));
  EXPECT_EQ(s.rig.Offset(), Vector3::Zero());
}

// A quaternion and its negative are the same rotation, so the blend must pick the sign nearer to
// the start. From yaw 0 to yaw 350 the dot product is cos 175 degrees, about -0.996, while the
// real turn is 10 degrees to the left. The loop checks unit length, that 10 degree bound, the side
// and steady progress.
TEST(RacerCameraSwitch, ATransitionTurnsTheShorterWayWhateverTheSignsOfTheRotations) {
  CameraRigScene s;
  s.Configure(kLocations);
  // Yaw 350 as a quaternion has w < 0: blended with the identity component by component it
  // would pass through a near-zero rotation and swing 350 degrees to the right.
  ASSERT_LT(Quaternion::Dot(s.cameraNode().localRotation(), Quaternion::Euler(0, 350, 0)), 0);
  s.rig.SwitchCamera(Type::BONUS, true, 1, nullptr);
  float lastAngleToGo = 180;
  for (int step = 0; step <= 51; ++step) {
    const Quaternion rotation = s.cameraNode().localRotation();
    ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f) << "step " << step;
    ASSERT_LE(Quaternion::Angle(Quaternion::Identity(), rotation), 10.01f) << "step " << step;
    ASSERT_LE((rotation * Vector3::Forward()).x, 1e-6f) << "turning left, step " << step;
    const float angleToGo = Quaternion::Angle(rotation, Quaternion::Euler(0, 350, 0));
    ASSERT_LE(angleToGo, lastAngleToGo + 1e-3f) << "step " << step;
    lastAngleToGo = angleToGo;
    s.Steps(1);
  }
  EXPECT_EQ(s.cameraNode().localRotation(), Quaternion::Euler(0, 350, 0));
}

// The focus moves before each step, so a pass using a stored focus position would miss it. Each
// pass covers 0.02 / 0.5 = 0.04 of the way and raises the offset by 0.16, and the aim must use the
// offset of that same pass.
TEST(RacerCameraSwitch, DuringATransitionTheRoutineKeepsTheFocusInViewThenTheStepAimsAgain) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.rig.SwitchFocusedObject(s.focus);
  s.rig.SetLookAt(true);
  s.rig.SetTargetOffset({0, 4, 0});
  s.focus.SetPosition({3, 0, 12});
  bool done = false;
  s.rig.SwitchCamera(Type::JUMP, true, 0.5f, [&] { done = true; });
  // Twenty-five passes: the first at once, the last after the 24th step.
  for (int step = 0; step < 24; ++step) {
    ASSERT_TRUE(LooksAt(s.cameraNode(), s.focus.position() + s.rig.Offset())) << "step " << step;
    s.focus.SetPosition(s.focus.position() + Vector3(0.1f, 0, 0));
    s.Steps(1);
  }
  ASSERT_TRUE(LooksAt(s.cameraNode(), s.focus.position() + Vector3(0, 4, 0)));
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(1, 4, -2)) << "on the pose's position";
  s.Steps(1);
  ASSERT_TRUE(done);

  s.focus.SetPosition({-5, 0, 8});
  s.Steps(1);
  EXPECT_TRUE(LooksAt(s.cameraNode(), {-5, 4, 8}));
}

// The swing aims at (20, 1, 10), the new player's position at the call plus the offset (0, 1, 0).
// Moving the player to z = 30 right afterwards separates that point from the live position: the
// swing must end on the first, the later following on the second.
TEST(RacerCameraSwitch, SwitchingThePlayerSwingsTheAimOverThenFollowsTheNewOne) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.Configure(R"({"lookAt": true, "offset": [0, 1, 0]})");
  s.rig.SwitchFocusedObject(s.focus);
  s.focus.SetPosition({0, 0, 10});
  s.Steps(2);
  ASSERT_TRUE(LooksAt(s.cameraNode(), {0, 1, 10}));

  fw::Node& next = s.engine.scene().CreateObject("Next").node();
  next.SetPosition({20, 0, 10});
  s.rig.SwitchPlayer(next);
  EXPECT_EQ(s.rig.PlayerBody(), nullptr) << "idle during the swing";
  // The aim point was taken at the call.
  next.SetPosition({20, 0, 30});

  int steps = 0;
  // The limit of 40 ends the loop if the swing never finishes. At 0.02 s a step, 0.3 s should take
  // about 15.
  while (s.rig.PlayerBody() == nullptr && steps < 40) {
    const Vector3 rigAt = s.rigNode().position();
    s.Steps(1);
    ++steps;
    if (s.rig.PlayerBody() == nullptr) {
      ASSERT_EQ(s.rigNode().position(), rigAt);
      ASSERT_FALSE(LooksAt(s.cameraNode(), {20, 1, 10})) << "still swinging at step " << steps;
    }
  }
  EXPECT_GE(steps, 15) << "0.3 s of frames";
  EXPECT_LE(steps, 17);
  EXPECT_EQ(s.rig.PlayerBody(), &next);
  EXPECT_TRUE(s.rig.Follow());
  EXPECT_TRUE(LooksAt(s.cameraNode(), {20, 1, 10}));

  s.Steps(100);
  EXPECT_EQ(s.rigNode().position(), Vector3(20, 0, 30)) << "the rig follows the new player";
  EXPECT_TRUE(LooksAt(s.cameraNode(), {20, 1, 30})) << "and the step's aim runs again";
}

// Thirty steps are 0.6 s, twice the swing's length, so its end comes due after the rig is gone and
// must not reach into it.
TEST(RacerCameraSwitch, ARigDestroyedDuringTheSwingStaysQuiet) {
  CameraRigScene s;
  s.Configure(kLocations);
  fw::Node& next = s.engine.scene().CreateObject("Next").node();
  next.SetPosition({20, 0, 10});
  s.rig.SwitchPlayer(next);
  s.engine.scene().Destroy(s.rig);
  s.Steps(30);
  EXPECT_TRUE(LooksAt(s.cameraNode(), {20, 0, 10})) << "the swing itself belongs to the camera";
}

// Without the tag there is no main camera to move. SwitchPlayer then hands over within the call,
// while SwitchCamera still needs its passes to bring the offset to its target: a tenth of the way
// each, so they and the callback fit into 11 steps.
TEST(RacerCameraSwitch, WithoutAMainCameraTheSwitchesStillComplete) {
  CameraRigScene s;
  s.Configure(kLocations);
  s.cameraObject.SetTag("Untagged");
  fw::Node& next = s.engine.scene().CreateObject("Next").node();
  s.rig.SwitchPlayer(next);
  EXPECT_EQ(s.rig.PlayerBody(), &next);
  EXPECT_TRUE(s.rig.Follow());

  s.rig.SetTargetOffset({2, 0, 0});
  bool done = false;
  s.rig.SwitchCamera(Type::JUMP, true, 0.2f, [&] { done = true; });
  s.Steps(11);
  EXPECT_TRUE(done);
  EXPECT_EQ(s.rig.Offset(), Vector3(2, 0, 0));
  EXPECT_EQ(s.cameraNode().localPosition(), Vector3(0, 2, -5));
}

// The carrier is moved and turned by 90 degrees, so keeping the focus at (5, 0, 0) in the world
// means starting from the local position (10, 0, 5). Zero seconds must bring it to the local
// origin within the call. With 0.5 s it is still travelling after 10 steps (0.2 s) and home after
// 30 (0.6 s).
TEST(RacerCameraSwitch, SwitchingTheTargetHangsTheFocusUnderItAndBringsItHome) {
  for (const float seconds : {0.0f, 0.5f}) {
    CameraRigScene s;
    s.rig.SwitchFocusedObject(s.focus);
    s.focus.SetPosition({5, 0, 0});
    fw::Node& carrier = s.engine.scene().CreateObject("Carrier").node();
    carrier.SetPositionAndRotation({0, 0, 10}, Quaternion::Euler(0, 90, 0));

    s.rig.SwitchTarget(carrier, seconds);

    EXPECT_EQ(s.focus.parent(), &carrier) << seconds;
    if (seconds > 0) {
      EXPECT_EQ(s.focus.position(), Vector3(5, 0, 0)) << "the world position is kept";
      s.Steps(10);
      EXPECT_NE(s.focus.localPosition(), Vector3::Zero()) << "on its way";
      s.Steps(20);
    }
    EXPECT_EQ(s.focus.localPosition(), Vector3::Zero()) << seconds;
    EXPECT_EQ(s.focus.position(), Vector3(0, 0, 10)) << seconds;
  }
}

// The scene has a focus node, but the rig was not given it through SwitchFocusedObject, so the
// node must stay unparented.
TEST(RacerCameraSwitch, SwitchingTheTargetWithoutAFocusDoesNothing) {
  CameraRigScene s;
  s.Configure(kLocations);
  fw::Node& carrier = s.engine.scene().CreateObject("Carrier").node();
  s.rig.SwitchTarget(carrier, 0);
  EXPECT_EQ(carrier.childCount(), 0u);
  EXPECT_EQ(s.focus.parent(), nullptr);
}

}  // namespace
}  // namespace game::test
