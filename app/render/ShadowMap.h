#pragma once
// The sun's depth map. Each frame it is fitted around the part of the world the camera sees up
// to a distance, snapped to whole texels so shadows do not crawl as the camera moves.

#include "app/render/GlApi.h"
#include "platform/math.h"

namespace app {

/// A depth texture and framebuffer for one directional light.
class ShadowMap {
 public:
  static constexpr int kSize = 2048;

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Fits the light's view around the camera's frustum (`cameraToWorld`, vertical field of
  /// view `fovY`, `aspect`) up to `distance`, the light shining along -`towardLight`.
  void Fit(const fw::Matrix4x4& cameraToWorld, float fovY, float aspect, float nearZ,
           float distance, const fw::Vector3& towardLight);
  /// World to the light's clip space.
  const fw::Matrix4x4& lightViewProjection() const { return lightViewProjection_; }

  /// Binds the framebuffer and clears it for the depth pass.
  void BeginPass() const;
  /// Binds the depth texture (with comparison) to texture unit `unit`.
  void BindTexture(GLenum unit) const;

 private:
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  fw::Matrix4x4 lightViewProjection_;
};

}  // namespace app
