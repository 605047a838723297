#pragma once
// A perspective view of the scene from its node. View space is left-handed like the world:
// the camera looks down its +Z axis with +Y up, and ignores its node's scale.
//
// Screen points are pixels from the bottom-left corner of the screen (Screen::width() by
// Screen::height()), viewport points run 0..1 across the same area, and for both the z value
// is the distance from the camera along its forward axis (negative behind it).

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace fw {

class Scene;

/// A camera component.
class Camera : public Component {
 public:
  FW_COMPONENT(Camera)

  float fieldOfView = 60.0f;  ///< Vertical, in degrees.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  float depth = 0.0f;  ///< Drawing order between cameras: lower first.

  void Fields(FieldVisitor& v) override;
  std::string ValidateFields() const override;

  /// The first active, enabled camera tagged "MainCamera" in `scene`, in creation order;
  /// nullptr when there is none. Found among the scene's enabled cameras, not by a search.
  static Camera* MainIn(const Scene& scene);

  /// In place before the Awake of game components on the same activation, so they find it.
  bool ActivatesFirst() const override { return true; }

  /// Width over height of the screen (1 for an empty screen).
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  /// World to view space: the inverse of the node's position and rotation.
  Matrix4x4 worldToCameraMatrix() const;
  /// View to world space.
  Matrix4x4 cameraToWorldMatrix() const;
  /// View to clip space (Matrix4x4::Perspective with this camera's settings).
  Matrix4x4 projectionMatrix() const;

  /// A world point as (pixels from the left, pixels from the bottom, distance along forward).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// A world point as (0..1 across, 0..1 up, distance along forward).
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// The world point at a screen point whose z is the distance along forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  /// The world point at a viewport point whose z is the distance along forward.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  /// The ray from the near plane through a screen point, pointing away from the camera.
  Ray ScreenPointToRay(const Vector2& screen) const;
  /// The ray from the near plane through a viewport point.
  Ray ViewportPointToRay(const Vector2& viewport) const;

 protected:
  /// Lists the camera among the scene's cameras while enabled; a subclass that overrides these
  /// calls them.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace fw
