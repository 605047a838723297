/*
 * Converts points between world, viewport and screen, and finds the scene's main camera. World
 * points go through view and clip space to the viewport, then scale to pixels; the way back undoes
 * the same steps. The z value stays the distance along forward throughout, which is what makes a
 * projected point reversible. Enabling and disabling keep the scene's camera registry current for
 * MainIn.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"
#include "platform/scene/Scene.h"

namespace fw {

void Camera::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("fieldOfView", fieldOfView);
  v("nearClipPlane", nearClipPlane);
  v("farClipPlane", farClipPlane);
  v("backgroundColor", backgroundColor);
  v("depth", depth);
}

std::string Camera::ValidateFields() const {
  // The comparisons are negated so that NaN, which fails every comparison, is rejected too.
  if (!(fieldOfView > 0 && fieldOfView < 180)) return "fieldOfView: expected 0 to 180 degrees";
  if (!(nearClipPlane > 0)) return "nearClipPlane: expected more than 0";
  if (!(farClipPlane > nearClipPlane)) return "farClipPlane: expected more than nearClipPlane";
  return {};
}

Camera* Camera::MainIn(const Scene& scene) {
  Camera* main = nullptr;
  scene.Registry<Camera>().ForEach([&main](Component& c) {
    // The callback cannot stop the walk, so testing `main` first keeps the earliest match.
    if (!main && c.isActiveAndEnabled() && c.object().CompareTag("MainCamera")) {
      main = static_cast<Camera*>(&c);
    }
  });
  return main;
}

void Camera::OnEnable() {
  scene().Registry<Camera>().Add(*this);
}

void Camera::OnDisable() {
  scene().Registry<Camera>().Remove(*this);
}

float Camera::aspect() const {
  const int w = pixelWidth();
  const int h = pixelHeight();
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const {
  return Screen::width();
}

int Camera::pixelHeight() const {
  return Screen::height();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The right factor applies first: move the camera to the origin, then undo its rotation. The
  // node's scale is left out here and in cameraToWorldMatrix, so the two stay inverses.
  return Matrix4x4::Rotate(node().rotation().Inverse()) * Matrix4x4::Translate(-node().position());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  return Matrix4x4::TRS(node().position(), node().rotation(), Vector3::One());
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // A point in the camera's own plane has no projection; keep the sign and stay finite.
  constexpr float kTiny = 1e-7f;
  const float w = std::fabs(clip.w) < kTiny ? (clip.w < 0 ? -kTiny : kTiny) : clip.w;
  // Maps -1..1 to 0..1, so a clip ratio of 0.5 becomes 0.75. Behind the camera w is negative and
  // flips x and y, so such a point can still land within 0..1; only a negative z tells it apart.
  return {0.5f + 0.5f * clip.x / w, 0.5f + 0.5f * clip.y / w, view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // Clip x = P00 x + P02 z and clip w = z, so x = (ndc.x - P02) z / P00; likewise for y.
  const Matrix4x4 p = projectionMatrix();
  const float z = viewport.z;
  // Undoes the mapping above: 0.75 becomes 0.5. With z 0 every viewport point gives the camera's
  // own position.
  const float ndcX = 2.0f * viewport.x - 1.0f;
  const float ndcY = 2.0f * viewport.y - 1.0f;
  const Vector3 view((ndcX - p(0, 2)) * z / p(0, 0), (ndcY - p(1, 2)) * z / p(1, 1), z);
  return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  // At least one pixel, so an empty screen does not divide by zero.
  return {screen.x / static_cast<float>(std::max(pixelWidth(), 1)),
          screen.y / static_cast<float>(std::max(pixelHeight(), 1)), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 viewport = ScreenToViewportPoint(Vector3(screen));
  return ViewportPointToRay(Vector2(viewport));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport, nearClipPlane));
  // A near plane beyond 0, as ValidateFields demands, keeps this difference from being the zero
  // vector.
  return Ray(onNear, onNear - node().position());
}

}  // namespace fw
