/*
 * Checks the camera's conversions between world, screen and viewport space, its rays and matrices,
 * and the choice of the main camera. Projection depends on the process-wide Screen size as well as
 * on the camera's pose and field of view, so the projection tests set the size first. The fixture
 * saves that size and puts it back, which keeps one test's resolution from leaking into the next.
 * In both screen and viewport results, z carries the distance along the camera's forward axis,
 * which is what makes the conversion reversible.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// Restores the process-wide screen size after each test.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : width_(Screen::width()), height_(Screen::height()) {}
  ~CameraTest() override { Screen::SetSize(width_, height_); }

  // Adds a further camera object on each call, so creation order follows call order. The tag
  // defaults to the one MainCamera looks for.
  Camera& MakeCamera(const Vector3& position, const Vector3& euler,
                     const char* tag = "MainCamera") {
    SceneObject& object = engine.scene().CreateObject("Camera");
    object.SetTag(tag);
    object.node().SetPosition(position);
    object.node().SetEulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  TestEngine engine;

 private:
  int width_;
  int height_;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsPoints) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    float fov;
    int width, height;
  };
  // The cases mix landscape and portrait screens, pitch, yaw and roll, and narrow and wide fields
  // of view.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 60, 1280, 720},
      {{3, 12, -20}, {35, 0, 0}, 60, 1080, 1920},
      {{-5, 2, 7}, {10, 135, 0}, 40, 800, 600},
      {{100, 50, 100}, {-20, -90, 15}, 90, 1920, 1080},
  };
  // The last offset lies outside the view of the 60 degree cameras, where the half-height at
  // distance 0.5 is about 0.29. Conversions must work there too, without clamping to the screen.
  const Vector3 offsets[] = {{0, 0, 10}, {4, -2, 25}, {-30, 12, 80}, {0.5f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Camera& camera = MakeCamera(c.position, c.euler);
    camera.fieldOfView = c.fov;
    for (const Vector3& offset : offsets) {
      // Points in front of the camera, placed in its own frame.
      const Vector3 world = camera.node().TransformPoint(offset);
      const Vector3 screen = camera.WorldToScreenPoint(world);
      EXPECT_NEAR(screen.z, offset.z, 1e-3f) << "z is the distance along forward";
      // The tolerance grows with distance because a small screen error spreads with depth: 0.001
      // at z = 0.5, but 0.16 at z = 80.
      ExpectNear(camera.ScreenToWorldPoint(screen), world, 2e-3f * offset.z);
      const Vector3 viewport = camera.WorldToViewportPoint(world);
      ExpectNear(camera.ViewportToWorldPoint(viewport), world, 2e-3f * offset.z);
    }
  }
}

TEST_F(CameraTest, PointStraightAheadLandsAtTheScreenCentre) {
  Screen::SetSize(1080, 1920);
  Camera& camera = MakeCamera({1, 2, 3}, {20, 45, 0});
  const Vector3 ahead = camera.node().position() + camera.node().forward() * 50.0f;
  // Half of 1080 by 1920 is (540, 960), and the depth of 50 passes through unchanged.
  ExpectNear(camera.WorldToScreenPoint(ahead), Vector3(540, 960, 50), 1e-2f);
  ExpectNear(camera.WorldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 50), 1e-5f);
}

TEST_F(CameraTest, ScreenAxesRunRightAndUpAndTheFieldOfViewIsVertical) {
  Screen::SetSize(1600, 800);
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera.fieldOfView = 90;  // half-height at distance d is d
  // A point 10 up at distance 10 sits exactly on the top edge, so viewport y is 1.
  ExpectNear(camera.WorldToViewportPoint({0, 10, 10}), Vector3(0.5f, 1.0f, 10), 1e-5f);
  // Aspect 2 doubles the width; the origin is the bottom-left corner.
  ExpectNear(camera.WorldToViewportPoint({20, 0, 10}), Vector3(1.0f, 0.5f, 10), 1e-5f);
  ExpectNear(camera.WorldToScreenPoint({-20, -10, 10}), Vector3(0, 0, 10), 1e-3f);
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Screen::SetSize(1280, 720);
  Camera& camera = MakeCamera({0, 5, -10}, {30, 0, 0});
  const Vector3 target = camera.node().TransformPoint({3, -1, 20});
  const Vector3 screen = camera.WorldToScreenPoint(target);
  // Converting to Vector2 drops the depth, so the ray is built from the pixel position alone.
  const Ray ray = camera.ScreenPointToRay(Vector2(screen));
  EXPECT_NEAR(camera.worldToCameraMatrix().MultiplyPoint3x4(ray.origin).z, camera.nearClipPlane,
              1e-4f);
  // Projecting onto the unit direction gives the distance to the target's closest point on the
  // ray. If the ray misses the target, GetPoint lands beside it.
  const float along = Vector3::Dot(target - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), target, 1e-2f);
  EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
}

TEST_F(CameraTest, MatricesMatchThePoseAndSettings) {
  Screen::SetSize(1000, 500);
  Camera& camera = MakeCamera({1, 2, 3}, {0, 90, 0});
  const Matrix4x4 view = camera.worldToCameraMatrix();
  ExpectNear(view.MultiplyPoint3x4({1, 2, 3}), Vector3::Zero(), 1e-5f);
  // A yaw of 90 degrees turns forward to +X, so a point 10 further along X is 10 ahead in view
  // space.
  ExpectNear(view.MultiplyPoint3x4({11, 2, 3}), Vector3(0, 0, 10), 1e-5f);  // +X is ahead
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  // The test sets only the pose and screen size, so 60, 0.3 and 1000 are the camera's default
  // field of view and clip planes. The aspect is 1000 / 500 = 2.
  const Matrix4x4 expected = Matrix4x4::Perspective(60, 2, 0.3f, 1000);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(camera.projectionMatrix().m[i], expected.m[i]);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(MainCamera(), nullptr);
  // Created first, so it would win if the tag were not considered.
  Camera& untagged = MakeCamera({}, {}, "Untagged");
  Camera& disabled = MakeCamera({}, {});
  Camera& inactive = MakeCamera({}, {});
  Camera& second = MakeCamera({}, {});
  Camera& third = MakeCamera({}, {});
  // A camera drops out either by its own enabled flag or through its inactive object.
  disabled.SetEnabled(false);
  inactive.object().SetActive(false);
  EXPECT_EQ(MainCamera(), &second);
  second.object().SetActive(false);
  EXPECT_EQ(MainCamera(), &third);
  // Re-enabling an earlier camera takes the role back from one already in use.
  disabled.SetEnabled(true);
  EXPECT_EQ(MainCamera(), &disabled) << "creation order, not enabling order";
  (void)untagged;
}

}  // namespace
}  // namespace fw::test
