// Euler angles: composition order (roll, then pitch, then yaw about fixed axes) and read-back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "tests/platform/math/SameRotation.h"

namespace fw {
namespace {

using testing_support::SameRotation;

// Euler angles compare equal modulo 360 (0 and 359.99999 are neighbours).
::testing::AssertionResult SameAngles(const Vector3& actual, const Vector3& expected) {
  for (int i = 0; i < 3; ++i) {
    // std::remainder measures to the nearest multiple of 360, so 359.9999 against 0 differs by
    // 0.0001 and not by almost a full turn.
    const float diff = std::fabs(std::remainder(actual[i] - expected[i], 360.0f));
    // Negating the comparison makes a NaN angle fail instead of pass.
    if (!(diff < 1e-3f)) {
      return ::testing::AssertionFailure() << actual << " is not " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(QuaternionEuler, IsYawTimesPitchTimesRoll) {
  // Besides single axes, the rows hold angles beyond a full turn, such as 400, which means the
  // same rotation as 40, and a pitch of exactly 90.
  const Vector3 cases[] = {
      {30.0f, 0.0f, 0.0f},     {0.0f, 45.0f, 0.0f},      {0.0f, 0.0f, 60.0f},
      {30.0f, 45.0f, 60.0f},   {-80.0f, 200.0f, -15.0f}, {90.0f, 90.0f, 90.0f},
      {400.0f, -720.0f, 5.0f}, {179.0f, 1.0f, 359.0f},
  };
  for (const Vector3& e : cases) {
    SCOPED_TRACE(e);
    // The rightmost factor acts first, so this product rolls about z, then pitches about x, then
    // yaws about y.
    const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected));
  }
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // Each case comes out differently under any other order of the same two turns.
  const Case cases[] = {
      {{90.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},   // pitch down, yaw keeps down
      {{0.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()},     // roll to left, yaw to forward
      {{90.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Forward()},  // roll to up, pitch to forward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.euler);
    EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected);
  }
}

TEST(QuaternionEuler, ReadsBackEachAngleInZeroTo360) {
  struct Case {
    Vector3 euler, expected;
  };
  // Negative angles come back with 360 added, so -30 reads as 330, and 370 reads as 10. A pitch of
  // 120 tips over the pole: forward ends 60 degrees down, facing backwards and upside down, which
  // is the same rotation as (60, 180, 180).
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
      {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
      {{0.0f, 370.0f, 0.0f}, {0.0f, 10.0f, 0.0f}},
      {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
      {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
      {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
      {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},  // pitch reads back within +-90
      {{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.euler);
    const Vector3 read = Quaternion::Euler(c.euler).EulerAngles();
    EXPECT_TRUE(SameAngles(read, c.expected));
    for (int i = 0; i < 3; ++i) {
      // SameAngles accepts 360 for 0, so the range needs its own check. Adding 360 to a tiny
      // negative angle such as -0.000001 rounds to 360.0f, which is already outside.
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
    }
  }
}

TEST(QuaternionEuler, GimbalLockPutsTheWholeTurnInYaw) {
  struct Case {
    Vector3 euler, expected;
  };
  // Pitched straight down, roll and yaw turn about the same axis and only yaw - roll matters;
  // pitched straight up, only yaw + roll does.
  const Case cases[] = {
      {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
      {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
      {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
      {{270.0f, 0.0f, 45.0f}, {270.0f, 45.0f, 0.0f}},
      {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.euler);
    // At the pole one angle is free, and roll is read as 0. Looking down, yaw 30 and roll 20 give
    // 30 - 20 = 10; looking up they give 30 + 20 = 50, with -90 read as 270.
    const Vector3 read = Quaternion::Euler(c.euler).EulerAngles();
    EXPECT_TRUE(SameAngles(read, c.expected));
    // The angles may differ from those put in, but they must still build the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(read), Quaternion::Euler(c.euler)));
  }
}

TEST(QuaternionEuler, RoundTripKeepsTheRotation) {
  // Pitches lie on the poles, just beside them at -89.99 and 89.9, and beyond them at 135, so both
  // ways of reading the angles and the switch between them are exercised.
  const float pitches[] = {-180.0f, -90.0f, -89.99f, -45.0f, 0.0f,
                           30.0f,   89.9f,  90.0f,   135.0f, 270.0f};
  const float turns[] = {-170.0f, -90.0f, 0.0f, 45.0f, 180.0f, 359.0f};
  for (const float x : pitches) {
    for (const float y : turns) {
      for (const float z : turns) {
        SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ", " << z << ")");
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 read = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
          // ASSERT ends the test at the first bad combination, which keeps one fault from being
          // reported for many of the 360 combinations.
          ASSERT_GE(read[i], 0.0f);
          ASSERT_LT(read[i], 360.0f);
        }
        // Different angles can stand for one rotation, so the rotations are compared and not the
        // angles.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(read), q, 2e-4f));
      }
    }
  }
}

TEST(QuaternionEuler, NonUnitQuaternionsReadAsTheirDirection) {
  const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  // Doubling the components makes each product of two of them four times as large, so the reading
  // must divide the squared length out to find the same angles.
  const Quaternion doubled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
  EXPECT_TRUE(SameAngles(doubled.EulerAngles(), {10.0f, 20.0f, 30.0f}));
}

}  // namespace
}  // namespace fw
