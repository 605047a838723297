/*
 * Derives the camera's matrices and unit axes from the view, then solves the projection matrix for
 * its angle, aspect and planes.
 */
#include "app/render/ViewSetup.h"

#include <cmath>

namespace app {

ViewSetup ViewSetup::Of(const fw::RenderFrame::View& view) {
  ViewSetup s;
  s.viewProjection = view.projection * view.worldToCamera;
  s.cameraToWorld = view.worldToCamera.Inverse();
  s.position = view.position;
  s.right = s.cameraToWorld.MultiplyVector(fw::Vector3::Right()).Normalized();
  s.up = s.cameraToWorld.MultiplyVector(fw::Vector3::Up()).Normalized();
  s.forward = s.cameraToWorld.MultiplyVector(fw::Vector3::Forward()).Normalized();
  const fw::Matrix4x4& p = view.projection;
  // Read back from Matrix4x4::Perspective's layout.
  if (p(1, 1) != 0.0f && p(0, 0) != 0.0f) {
    s.fovY = 2.0f * std::atan(1.0f / p(1, 1)) * 180.0f / 3.14159265f;
    s.aspect = p(1, 1) / p(0, 0);
  }
  const float a = p(2, 2), b = p(2, 3);
  // At 1 or -1 a divisor below would be zero, so the default planes stay. With a = 2 and b = -3,
  // near is 1 and far is 3.
  if (a != 1.0f && a != -1.0f) {
    s.nearZ = -b / (a + 1.0f);
    s.farZ = b / (1.0f - a);
  }
  return s;
}

}  // namespace app
