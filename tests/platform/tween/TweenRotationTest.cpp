#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "tests/platform/math/SameRotation.h"
#include "tests/platform/tween/TweenFixture.h"

namespace fw::test {
namespace {

using testing_support::SameRotation;
using TweenRotation = TweenTest;

// The heading of `node`'s forward axis about +Y, in degrees 0..360.
float Heading(const Node& node) {
  const Vector3 f = node.forward();
  const float degrees = std::atan2(f.x, f.z) * mathf::kRad2Deg;
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

TEST_F(TweenRotation, BeyondThreeSixtyMakesWholeTurns) {
  // The coin spin: two full turns about the vertical axis, not the shortest way (none).
  Node& node = NewNode();
  tween::Rotate(node, {0.0f, 720.0f, 0.0f}, 2.0f, RotateMode::kFastBeyond360)
      .SetEase(Ease::kLinear);
  const float headings[] = {90.0f, 180.0f, 270.0f, 0.0f, 90.0f, 180.0f, 270.0f};
  for (float heading : headings) {
    Frames(15);  // a quarter of a second: 90 degrees
    EXPECT_NEAR(std::fmod(Heading(node) + 1.0f, 360.0f) - 1.0f, heading, 0.01f);
  }
  Frames(15);
  EXPECT_TRUE(SameRotation(node.rotation(), Quaternion::Identity()));
}

TEST_F(TweenRotation, EndlessYoyoSpinTurnsBackTheWayItCame) {
  Node& node = NewNode();
  tween::LocalRotate(node, {0.0f, 720.0f, 0.0f}, 1.0f, RotateMode::kFastBeyond360)
      .SetEase(Ease::kLinear)
      .SetLoops(-1, LoopType::kYoyo);
  Frames(75);  // a quarter of the way back: 540 degrees
  EXPECT_NEAR(Heading(node), 180.0f, 0.01f);
  Frames(15);  // 360
  EXPECT_TRUE(SameRotation(node.localRotation(), Quaternion::Identity()));
  Frames(15);  // 180 on the way back
  EXPECT_NEAR(Heading(node), 180.0f, 0.01f);
  Frames(16);  // just past the start again: turning forwards
  EXPECT_NEAR(Heading(node), 12.0f, 0.01f);
}

TEST_F(TweenRotation, FastTakesTheShortWayToTheTarget) {
  Node& node = NewNode();
  node.SetEulerAngles({0.0f, 350.0f, 0.0f});
  tween::Rotate(node, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::kLinear);
  Frames(30);  // halfway: through 0, not through 180
  EXPECT_NEAR(std::fmod(Heading(node) + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
  Frames(30);
  EXPECT_TRUE(SameRotation(node.rotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f)));
}

TEST_F(TweenRotation, LocalRotateEndsOnTheTargetUnderATurnedParent) {
  Node& parent = NewNode("parent");
  parent.SetEulerAngles({0.0f, 45.0f, 30.0f});
  Node& child = engine.scene().CreateObject("child", &parent).node();
  tween::LocalRotate(child, {90.0f, 90.0f, 90.0f}, 2.0f);
  Frames(120);
  EXPECT_TRUE(SameRotation(child.localRotation(), Quaternion::Euler(90.0f, 90.0f, 90.0f)));
}

TEST_F(TweenRotation, LookAtTurnsTowardThePointTakenWhenItStarts) {
  Node& node = NewNode();
  node.SetPosition({0.0f, 0.0f, -10.0f});
  node.SetEulerAngles({0.0f, 90.0f, 0.0f});
  bool done = false;
  tween::LookAt(node, {10.0f, 0.0f, -10.0f}, 0.3f).OnComplete([&] { done = true; });
  // Moved before the tween's first frame: the end rotation is worked out from here.
  node.SetPosition({10.0f, 0.0f, -20.0f});
  Frames(17);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(SameRotation(node.rotation(), Quaternion::LookRotation(Vector3::Forward())));
}

TEST_F(TweenRotation, RotateToReachesAQuaternionTarget) {
  Node& node = NewNode();
  const Quaternion target = Quaternion::AngleAxis(120.0f, {1.0f, 1.0f, 0.0f});
  tween::RotateTo(node, target, 0.5f).SetEase(Ease::kInOutSine);
  Frames(30);
  EXPECT_TRUE(SameRotation(node.rotation(), target));
}

}  // namespace
}  // namespace fw::test
