/*
 * Checks Quaternion as a rotation: how it is built from an axis, a direction or a pair of
 * directions, how it composes, and how it interpolates. A rotation is applied to a vector with q *
 * v, and a * b turns by b first. The quaternions q and -q describe the same rotation, so several
 * tests feed in a negated one and expect the same outcome. The inputs include cases where a direct
 * formula would divide by zero: zero vectors, parallel or opposite directions, and equal
 * rotations.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/math/Vector3.h"
#include "tests/platform/math/SameRotation.h"

namespace fw {
namespace {

using testing_support::SameRotation;

// A positive angle turns forward towards the right.
Quaternion Yaw(float degrees) {
  return Quaternion::AngleAxis(degrees, Vector3::Up());
}
// Flipping all four signs keeps the rotation, because q enters twice when a vector is turned and
// the signs cancel.
Quaternion Negated(const Quaternion& q) {
  return {-q.x, -q.y, -q.z, -q.w};
}

TEST(Quaternion, AxisRotationsFollowTheLeftHandedConvention) {
  struct Case {
    Vector3 axis;
    float degrees;
    Vector3 input, expected;
  };
  // The last row turns (0, 3, 2) by 45 degrees: the height of 3 lies along the axis and stays,
  // while the 2 along z splits into 2 * sin(45) = sqrt(2) on x and the same on z.
  const Case cases[] = {
      {Vector3::Up(), 90.0f, Vector3::Forward(), Vector3::Right()},  // yaw right
      {Vector3::Up(), 90.0f, Vector3::Right(), Vector3::Back()},
      {Vector3::Up(), -90.0f, Vector3::Forward(), Vector3::Left()},
      {Vector3::Up(), 180.0f, Vector3::Forward(), Vector3::Back()},
      {Vector3::Right(), 90.0f, Vector3::Forward(), Vector3::Down()},  // pitch: nose down
      {Vector3::Right(), 90.0f, Vector3::Up(), Vector3::Forward()},
      {Vector3::Forward(), 90.0f, Vector3::Right(), Vector3::Up()},  // roll
      {Vector3::Forward(), 90.0f, Vector3::Up(), Vector3::Left()},
      {{0.0f, 5.0f, 0.0f}, 90.0f, Vector3::Forward(), Vector3::Right()},  // axis length ignored
      {Vector3::Up(), 45.0f, {0.0f, 3.0f, 2.0f}, {std::sqrt(2.0f), 3.0f, std::sqrt(2.0f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " about " << c.axis << " of " << c.input);
    EXPECT_EQ(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected);
  }
  // A zero axis has no direction to turn about, so the result must leave vectors alone rather than
  // divide by a zero length.
  EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::Zero()) * Vector3::Forward(), Vector3::Forward());
}

TEST(Quaternion, ProductAppliesTheRightFactorFirst) {
  const Quaternion yaw = Yaw(90.0f);
  const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
  // Pitch sends forward down, and yaw leaves down alone.
  EXPECT_EQ((yaw * pitch) * Vector3::Forward(), Vector3::Down());
  // Yaw sends forward right, and pitch leaves right alone.
  EXPECT_EQ((pitch * yaw) * Vector3::Forward(), Vector3::Right());

  const Quaternion a = Quaternion::AngleAxis(33.0f, {1.0f, 2.0f, -1.0f});
  const Quaternion b = Quaternion::AngleAxis(-71.0f, {0.5f, -1.0f, 3.0f});
  const Vector3 v{0.3f, -2.0f, 1.5f};
  // Oblique axes leave no component at zero, so a wrong sign or a swapped term in the product
  // would show up here.
  EXPECT_EQ((a * b) * v, a * (b * v));
}

TEST(Quaternion, ProductIsThePlainHamiltonProduct) {
  struct Case {
    Quaternion a, b, expected;
  };
  // Components are stored as x, y, z, w. In the third row w is 4*8 - 1*5 - 2*6 - 3*7 = -6 and x is
  // 4*5 + 1*8 + 2*7 - 3*6 = 24. In the last row y is 2 * 0.5 * 0.5 = 0.5 and w is 0.25 - 0.25 = 0,
  // so the length is 0.5 and not 1.
  const Case cases[] = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}},   // i j = k
      {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}},  // j i = -k
      {{1, 2, 3, 4}, {5, 6, 7, 8}, {24, 48, 48, -6}},
      // A yaw-only part taken from a rotation without normalising stays unnormalised.
      {{0, 0.5f, 0, 0.5f}, {0, 0.5f, 0, 0.5f}, {0, 0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
    const Quaternion p = c.a * c.b;
    // The parts are compared one by one because == also accepts a negated quaternion, which would
    // hide a wrong overall sign.
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
    EXPECT_FLOAT_EQ(p.w, c.expected.w);
  }
}

TEST(Quaternion, ToAngleAxisReadsBackAngleAxis) {
  struct Case {
    float degrees;
    Vector3 axis;
    float expectedDegrees;
    Vector3 expectedAxis;
  };
  // The angle reads back without a sign: -90 about up becomes 90 about down. An angle above 180 is
  // kept, so 270 stays 270 about the same axis. With no turn the axis is arbitrary, and right is
  // the one reported.
  const Case cases[] = {
      {37.0f, {1.0f, 2.0f, 3.0f}, 37.0f, Vector3(1.0f, 2.0f, 3.0f).Normalized()},
      {-90.0f, Vector3::Up(), 90.0f, Vector3::Down()},
      {270.0f, Vector3::Up(), 270.0f, Vector3::Up()},
      {0.0f, Vector3::Forward(), 0.0f, Vector3::Right()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " about " << c.axis);
    // The start value of -1 is not an expected angle, so a result that was never written would
    // fail.
    float degrees = -1.0f;
    Vector3 axis;
    Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, c.expectedDegrees, 1e-3f);
    EXPECT_EQ(axis, c.expectedAxis);
  }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirectionAndKeepsUpClosest) {
  struct Case {
    Vector3 forward, up;
  };
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up()},          {Vector3::Back(), Vector3::Up()},
      {{1.0f, 1.0f, 0.0f}, Vector3::Up()},        {{0.0f, -1.0f, 1.0f}, Vector3::Up()},
      {{3.0f, 2.0f, -5.0f}, {0.2f, 1.0f, 0.1f}},  {Vector3::Right(), Vector3::Forward()},
      {{0.0f, 0.0f, 7.0f}, {1.0f, 1.0f, 0.0f}},    // rolled 45 degrees
      {{-2.0f, 0.5f, 0.3f}, {0.0f, -3.0f, 0.0f}},  // upside down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // The direction need not have unit length.
    const Vector3 f = c.forward.Normalized();
    // Forward is met exactly and up only as nearly as possible: the part of up at right angles to
    // forward is what remains. For forward (0, 0, 7) and up (1, 1, 0) nothing is removed, so up
    // ends halfway to the right, a roll of 45 degrees.
    const Vector3 closestUp = Vector3::ProjectOnPlane(c.up, f).Normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_EQ(q * Vector3::Forward(), f);
    EXPECT_EQ(q * Vector3::Up(), closestUp);
    // With left-handed axes, up cross forward gives right. Checking all three axes pins down the
    // whole rotation, including the roll.
    EXPECT_EQ(q * Vector3::Right(), Vector3::Cross(closestUp, f));
  }
}

TEST(Quaternion, LookRotationOfNothingIsTheIdentity) {
  // A zero vector gives nothing to look at. The parts are then compared exactly, since == would
  // also pass for a rotation that is merely close.
  const Quaternion q = Quaternion::LookRotation(Vector3::Zero());
  EXPECT_EQ(q.x, 0.0f);
  EXPECT_EQ(q.y, 0.0f);
  EXPECT_EQ(q.z, 0.0f);
  EXPECT_EQ(q.w, 1.0f);
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
  // A very short forward gives the identity whether it is normalised or treated as zero.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0.0f, 0.0f, 1e-7f}), Quaternion::Identity()));
}

TEST(Quaternion, LookRotationAlongUpTakesTheShortestArc) {
  struct Case {
    Vector3 forward, up;
  };
  // In these rows up is parallel to forward or zero, so projecting it leaves nothing to fix the
  // roll. Lengths do not matter: (2, 4, 6) is as parallel to (1, 2, 3) as the vector itself.
  const Case cases[] = {
      {Vector3::Up(), Vector3::Up()},      {Vector3::Down(), Vector3::Up()},
      {{0.0f, 5.0f, 0.0f}, Vector3::Up()}, {Vector3::Forward(), Vector3::Forward()},
      {Vector3::Right(), Vector3::Left()}, {{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}},
      {Vector3::Right(), Vector3::Zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward << " up " << c.up);
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // Normalising the vanished projection would divide zero by zero and fill the quaternion with
    // NaN.
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                std::isfinite(q.w));
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_EQ(q * Vector3::Forward(), c.forward.Normalized());
    // No rotation that carries forward to the target can turn by less than the angle between the
    // two, so equality here means no extra roll was added.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q),
                Vector3::Angle(Vector3::Forward(), c.forward), 1e-3f);
  }
}

TEST(Quaternion, FromToRotationTakesTheShortestArc) {
  struct Case {
    Vector3 from, to;
  };
  // For opposite directions the cross product is zero and gives no axis, so some perpendicular one
  // has to be chosen. Nearly opposite ones give a tiny cross product that rounding can spoil, so
  // both kinds are listed, on and off the main axes.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right()},
      {Vector3::Up(), {1.0f, 1.0f, 1.0f}},
      {{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}},
      {Vector3::Forward(), Vector3::Back()},           // opposite
      {Vector3::Up(), Vector3::Down()},                // opposite and vertical
      {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}},     // opposite, oblique
      {{0.0f, 0.0f, 1.0f}, {1e-4f, 0.0f, -1.0f}},      // nearly opposite
      {{0.3f, -0.2f, 0.9f}, {-0.3f, 0.2f, -0.9001f}},  // nearly opposite, oblique
      {Vector3::Right(), {5.0f, 0.0f, 0.0f}},          // same direction
      {Vector3::Right(), {1.0f, 1e-4f, 0.0f}},         // nearly the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_EQ(q * c.from.Normalized(), c.to.Normalized());
    // A twist about the target direction would still pass the check above but would make the total
    // angle larger.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
  }
}

TEST(Quaternion, FromToRotationBetweenOppositeLevelDirectionsTurnsAboutUp) {
  const Quaternion q = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back());
  // Many axes give a half turn from forward to back. Turning about up keeps things upright, where
  // turning about right would leave them upside down.
  EXPECT_EQ(q * Vector3::Up(), Vector3::Up());
  const Quaternion r = Quaternion::FromToRotation({1.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, -1.0f});
  EXPECT_EQ(r * Vector3::Up(), Vector3::Up());
  // A zero vector has no direction to turn from, so nothing is turned.
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()),
                           Quaternion::Identity()));
}

TEST(Quaternion, InterpolationsTakeTheShorterWayAndClamp) {
  struct Case {
    Quaternion a, b;
    float t;
    Quaternion expected;
  };
  const Quaternion yaw120 = Yaw(120.0f);
  // From 0 to 240 the short way is -120, so halfway is -60 and not 120. Factors of -1 and 3 clamp
  // to the two ends.
  const Case cases[] = {
      {Quaternion::Identity(), yaw120, 0.5f, Yaw(60.0f)},
      {Quaternion::Identity(), Negated(yaw120), 0.5f, Yaw(60.0f)},  // same rotation, other sign
      {Quaternion::Identity(), Yaw(240.0f), 0.5f, Yaw(-60.0f)},     // 240 is -120 the short way
      {Quaternion::Identity(), yaw120, -1.0f, Quaternion::Identity()},
      {Quaternion::Identity(), yaw120, 3.0f, yaw120},
      {Yaw(10.0f), Yaw(10.0f), 0.5f, Yaw(10.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b << " at " << c.t);
    const Quaternion slerp = Quaternion::Slerp(c.a, c.b, c.t);
    // Lerp agrees with Slerp only at the ends and halfway, which are the factors the table uses
    // after clamping; elsewhere their speeds differ.
    const Quaternion lerp = Quaternion::Lerp(c.a, c.b, c.t);
    EXPECT_TRUE(SameRotation(slerp, c.expected));
    EXPECT_TRUE(SameRotation(lerp, c.expected));
    EXPECT_NEAR(Quaternion::Dot(slerp, slerp), 1.0f, 1e-5f);
    // The straight line between two unit quaternions passes inside the unit sphere: halfway to a
    // turn of 120 degrees its length is cos(30), about 0.87. The result therefore has to be
    // normalised.
    EXPECT_NEAR(Quaternion::Dot(lerp, lerp), 1.0f, 1e-5f);
  }
}

TEST(Quaternion, SlerpTurnsAtConstantSpeed) {
  const Quaternion from = Quaternion::AngleAxis(20.0f, {1.0f, 1.0f, 0.0f});
  // The two ends share one axis and lie 150 degrees apart, under a half turn, so the short way is
  // the direct one. The angle must then grow evenly: t = 0.6 gives 20 + 90 = 110.
  const Quaternion to = Quaternion::AngleAxis(20.0f + 150.0f, {1.0f, 1.0f, 0.0f});
  for (const float t : {0.1f, 0.25f, 0.6f, 0.9f}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, t),
                             Quaternion::AngleAxis(20.0f + 150.0f * t, {1.0f, 1.0f, 0.0f})));
  }
  // Nearly equal rotations: still between the ends, no division blow-up.
  const Quaternion close = Quaternion::AngleAxis(0.01f, Vector3::Up());
  // Slerp weights divide by the sine of the angle between the ends, which goes to zero as they
  // meet.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), close, 0.5f),
                           Quaternion::AngleAxis(0.005f, Vector3::Up()), 1e-6f));
}

TEST(Quaternion, UnclampedInterpolationsExtrapolate) {
  // A factor of 2.5 carries the turn on past the end to 60 * 2.5 = 150 degrees, and -1 runs it
  // backwards from the start.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), Yaw(60.0f), 2.5f),
                           Yaw(150.0f)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), Yaw(60.0f), -1.0f),
                           Yaw(-60.0f)));
  // Linear interpolation is not constant-speed, but its halfway point is exact.
  EXPECT_TRUE(SameRotation(Quaternion::LerpUnclamped(Yaw(-50.0f), Yaw(50.0f), 0.5f),
                           Quaternion::Identity()));
}

TEST(Quaternion, RotateTowardsStopsAtTheTarget) {
  // The last argument is the largest step in degrees, not a fraction of the way.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), Yaw(90.0f), 30.0f),
                           Yaw(30.0f)));
  EXPECT_TRUE(SameRotation(
      Quaternion::RotateTowards(Quaternion::Identity(), Negated(Yaw(90.0f)), 30.0f), Yaw(30.0f)));
  // A step of 200 is longer than the 90 degrees that remain, so it stops at the target and does
  // not overshoot.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), Yaw(90.0f), 200.0f),
                           Yaw(90.0f)));
  // Nothing remains to turn, so dividing the step by the remaining angle would be a division by
  // zero.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Yaw(45.0f), Yaw(45.0f), 5.0f), Yaw(45.0f)));
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::AngleAxis(77.0f, {3.0f, -1.0f, 2.0f});
  const Vector3 v{1.0f, 2.0f, 3.0f};
  EXPECT_EQ(q.Inverse() * (q * v), v);
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));

  // A non-unit quaternion's inverse is the conjugate over the squared length.
  const Quaternion n{0.0f, 1.0f, 0.0f, 1.0f};
  // The squared length is 2, so the inverse is (0, -0.5, 0, 0.5) and w comes to 1 * 0.5 + 1 * 0.5
  // = 1. The bare conjugate would give 2.
  const Quaternion product = n * n.Inverse();
  EXPECT_FLOAT_EQ(product.x, 0.0f);
  EXPECT_FLOAT_EQ(product.y, 0.0f);
  EXPECT_FLOAT_EQ(product.z, 0.0f);
  EXPECT_FLOAT_EQ(product.w, 1.0f);
}

TEST(Quaternion, NormalizedScalesToUnitAndMapsZeroToIdentity) {
  // The length is sqrt(9 + 16) = 5, giving 3 / 5 and 4 / 5.
  const Quaternion n = Quaternion{0.0f, 3.0f, 0.0f, 4.0f}.Normalized();
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.w, 0.8f);
  // A zero quaternion cannot be scaled to length 1 and becomes the identity instead.
  const Quaternion zero = Quaternion{0.0f, 0.0f, 0.0f, 0.0f}.Normalized();
  EXPECT_EQ(zero.w, 1.0f);
  EXPECT_EQ(zero.x * zero.x + zero.y * zero.y + zero.z * zero.z, 0.0f);
}

TEST(Quaternion, EqualityMeansNearlyTheSameRotation) {
  // |dot| > 1 - 1e-6 holds up to about 0.16 degrees apart.
  EXPECT_EQ(Yaw(0.1f), Quaternion::Identity());
  // The dot product is the cosine of half the angle: for 0.2 degrees it falls short of 1 by about
  // 1.5e-6, over the limit, while for 0.1 degrees it is about 4e-7.
  EXPECT_NE(Yaw(0.2f), Quaternion::Identity());
  EXPECT_NE(Yaw(90.0f), Quaternion::Identity());
  // Here the dot product is close to -1, so equality has to look at its size and not its sign.
  EXPECT_EQ(Negated(Yaw(37.0f)), Yaw(37.0f));
}

TEST(Quaternion, AngleMeasuresTheRotationBetween) {
  struct Case {
    Quaternion a, b;
    float degrees, tolerance;
  };
  // The angle is the shorter one, so 300 to 10 is 70 through zero, and a negated quaternion still
  // gives 90 and not 270. For 0.01 degrees the cosine of the half angle is only about 4e-9 below
  // 1, which a float near 1 cannot hold, so an arccosine of that value would read 0 and miss the
  // tolerance of 1e-4.
  const Case cases[] = {
      {Quaternion::Identity(), Yaw(90.0f), 90.0f, 1e-3f},
      {Quaternion::Identity(), Negated(Yaw(90.0f)), 90.0f, 1e-3f},
      {Yaw(-90.0f), Yaw(90.0f), 180.0f, 1e-3f},
      {Yaw(300.0f), Yaw(10.0f), 70.0f, 1e-3f},
      {Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Right()), 0.01f, 1e-4f},
      {Yaw(33.0f), Yaw(33.0f), 0.0f, 1e-4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, c.tolerance);
  }
}

TEST(Quaternion, PrintsCompactly) {
  std::ostringstream out;
  // The parts print in the order x, y, z, w, and whole numbers print without a decimal point.
  out << Quaternion{0.0f, 0.5f, 0.0f, -1.0f};
  EXPECT_EQ(out.str(), "(0, 0.5, 0, -1)");
}

}  // namespace
}  // namespace fw
