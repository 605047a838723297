/*
 * Checks that a field-of-view tween passes through intermediate values, lands on its target, and
 * stops where it stands when the camera's tweens are killed.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

TEST(CameraTweens, FieldOfViewReachesItsTargetAndBelongsToTheCamera) {
  TestEngine engine;
  auto& camera = engine.scene().CreateObject("Camera").AddComponent<Camera>();
  tween::FieldOfView(camera, 40, 0.5f);
  engine.Advance(0.25, 0.05);
  EXPECT_LT(camera.fieldOfView, 60);
  EXPECT_GT(camera.fieldOfView, 40);
  engine.Advance(0.5, 0.05);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 40);

  tween::FieldOfView(camera, 70, 1.0f);
  engine.Advance(0.2, 0.05);
  const float stopped = camera.fieldOfView;
  // The first tween has already finished, so the count covers just the second.
  EXPECT_EQ(tween::Kill(camera), 1);
  engine.Advance(1.0, 0.05);
  EXPECT_FLOAT_EQ(camera.fieldOfView, stopped);
}

}  // namespace
}  // namespace fw::test
