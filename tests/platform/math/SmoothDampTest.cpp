// SmoothDamp in its scalar and vector forms (one shared step behind all three).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw {
namespace {

// Runs the scalar form from rest for `seconds` and returns the position.
float RunFromRest(float from, float to, float smoothTime, float dt, float seconds) {
  float position = from;
  float velocity = 0.0f;
  const int steps = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < steps; ++i) {
    position = mathf::SmoothDamp(position, to, velocity, smoothTime, mathf::kInfinity, dt);
  }
  return position;
}

TEST(SmoothDamp, ArrivesInAboutTheSmoothingTimeAtAnyFrameRate) {
  // A critically damped approach covers 1 - 3/e^2 (59.4 %) in one smoothing time and all but
  // 0.3 % in four; the step length must not change that much.
  const float smoothTime = 0.5f;
  for (const float dt : {1.0f / 144.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.05f}) {
    SCOPED_TRACE(dt);
    EXPECT_NEAR(RunFromRest(0.0f, 10.0f, smoothTime, dt, smoothTime), 5.94f, 0.05f);
    EXPECT_NEAR(RunFromRest(0.0f, 10.0f, smoothTime, dt, 4.0f * smoothTime), 10.0f, 0.05f);
    EXPECT_NEAR(RunFromRest(4.0f, -6.0f, smoothTime, dt, smoothTime), 4.0f - 5.94f, 0.05f);
  }
}

TEST(SmoothDamp, NeverPassesTheTarget) {
  struct Case {
    float from, to, startVelocity, smoothTime, dt;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.0f, 0.3f, 1.0f / 60.0f},
      {0.0f, 10.0f, 200.0f, 0.3f, 1.0f / 60.0f},
      {0.0f, 10.0f, 0.0f, 0.1f, 0.5f},
      {0.0f, 10.0f, 50.0f, 0.3f, 0.5f},
      {5.0f, -3.0f, -1000.0f, 1.0f, 1.0f / 30.0f},
      {5.0f, -3.0f, 0.0f, 0.02f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from << " -> " << c.to << " v0 " << c.startVelocity << " dt " << c.dt);
    float position = c.from;
    float velocity = c.startVelocity;
    for (int i = 0; i < 200; ++i) {
      position = mathf::SmoothDamp(position, c.to, velocity, c.smoothTime, mathf::kInfinity, c.dt);
      ASSERT_GE((position - c.to) * (c.from - c.to), 0.0f) << "passed the target at step " << i;
      if (position == c.to) {
        EXPECT_EQ(velocity, 0.0f);
      }
    }
    EXPECT_NEAR(position, c.to, 1e-4f);
  }
}

TEST(SmoothDamp, LandsOnTheTargetAtRestInsteadOfCrossingIt) {
  float velocity = 100.0f;
  EXPECT_EQ(mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, mathf::kInfinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);

  // Already there with some speed left: stays put.
  velocity = -5.0f;
  EXPECT_EQ(mathf::SmoothDamp(2.0f, 2.0f, velocity, 0.3f, mathf::kInfinity, 0.02f), 2.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, MaxSpeedLimitsEveryStep) {
  const float maxSpeed = 10.0f, dt = 1.0f / 60.0f;
  float position = 0.0f, velocity = 0.0f;
  for (int i = 0; i < 300; ++i) {
    const float next = mathf::SmoothDamp(position, 1000.0f, velocity, 0.3f, maxSpeed, dt);
    ASSERT_LE(next - position, maxSpeed * dt * 1.0001f) << "step " << i;
    position = next;
  }
  EXPECT_GT(position, 30.0f);  // moving at close to the limit, not stalled
}

TEST(SmoothDamp, DegenerateTimesStayFinite) {
  float velocity = 0.0f;
  // A zero smoothing time is floored, which makes the approach all but instant.
  EXPECT_NEAR(mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, mathf::kInfinity, 1.0f / 60.0f), 10.0f,
              1e-3f);
  EXPECT_TRUE(std::isfinite(velocity));

  // A zero step moves nothing and keeps the velocity.
  velocity = 3.0f;
  EXPECT_EQ(mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, mathf::kInfinity, 0.0f), 0.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(SmoothDamp, VectorMovesAsOneSystemAlongTheLine) {
  // A per-axis speed limit would bend the path toward the diagonal; the vector limit keeps it
  // straight and caps the speed itself.
  const Vector3 target{100.0f, 0.0f, 10.0f};
  const Vector3 direction = target.Normalized();
  const float maxSpeed = 5.0f, dt = 1.0f / 60.0f;
  Vector3 position, velocity;
  for (int i = 0; i < 240; ++i) {
    const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, maxSpeed, dt);
    ASSERT_LE(Vector3::Distance(next, position), maxSpeed * dt * 1.0001f) << "step " << i;
    ASSERT_LT(Vector3::Cross(next, direction).Magnitude(), 1e-4f) << "left the line at " << i;
    position = next;
  }
  EXPECT_GT(position.Magnitude(), 10.0f);
}

TEST(SmoothDamp, VectorMatchesTheScalarAlongItsDirection) {
  const Vector3 target3{3.0f, 4.0f, 0.0f};  // 5 away
  const Vector2 target2{-3.0f, 4.0f};
  Vector3 position3, velocity3;
  Vector2 position2, velocity2;
  float distance = 0.0f, speed = 0.0f;
  for (int i = 0; i < 60; ++i) {
    const float dt = 1.0f / 60.0f;
    distance = mathf::SmoothDamp(distance, 5.0f, speed, 0.4f, mathf::kInfinity, dt);
    position3 = Vector3::SmoothDamp(position3, target3, velocity3, 0.4f, mathf::kInfinity, dt);
    position2 = Vector2::SmoothDamp(position2, target2, velocity2, 0.4f, mathf::kInfinity, dt);
    ASSERT_EQ(position3, target3 * (distance / 5.0f)) << "step " << i;
    ASSERT_EQ(position2, target2 * (distance / 5.0f)) << "step " << i;
  }
}

TEST(SmoothDamp, VectorLandsOnTheTargetAtRestInsteadOfCrossingIt) {
  Vector3 velocity{300.0f, 0.0f, 0.0f};
  const Vector3 target = Vector3::Right();
  const Vector3 result =
      Vector3::SmoothDamp(Vector3::Zero(), target, velocity, 0.3f, mathf::kInfinity, 0.1f);
  EXPECT_EQ(result.x, 1.0f);
  EXPECT_EQ(result.y, 0.0f);
  EXPECT_EQ(velocity.SqrMagnitude(), 0.0f);
}

}  // namespace
}  // namespace fw
