/*
 * Fits an orthographic view to the camera's frustum, collects the sun's depth through it and
 * offers the result as a comparison texture. Fit comes first, since the depth pass and the shaders
 * that read the map must use the same lightViewProjection(). BeginPass then precedes the casters'
 * draws, and BindTexture the scene's.
 */
#include "app/render/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {
namespace {
// Casters this far behind the fitted box (towards the sun) still throw their shadow into it.
constexpr float kCasterReach = 120.0f;
}  // namespace

ShadowMap::ShadowMap() {
  gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a sampler2DShadow lookup returns how much of the point is lit, and
  // GL_LINEAR blends the results of four neighbouring texels.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl::GenFramebuffers(1, &framebuffer_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour drawing and reading are switched off for the
  // framebuffer.
  gl::DrawBuffers(1, &none);
  gl::ReadBuffer(GL_NONE);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  gl::DeleteFramebuffers(1, &framebuffer_);
  gl::DeleteTextures(1, &texture_);
}

void ShadowMap::Fit(const fw::Matrix4x4& cameraToWorld, float fovY, float aspect, float nearZ,
                    float distance, const fw::Vector3& towardLight) {
  // An up vector nearly parallel to the light leaves the rotation undefined, so a steep sun uses
  // Forward instead. The 0.99 test assumes `towardLight` has unit length.
  const fw::Quaternion lightRotation = fw::Quaternion::LookRotation(
      -towardLight, std::fabs(towardLight.y) > 0.99f ? fw::Vector3::Forward() : fw::Vector3::Up());
  const fw::Matrix4x4 lightToWorld = fw::Matrix4x4::Rotate(lightRotation);
  const fw::Matrix4x4 worldToLight = lightToWorld.Inverse();

  // The frustum's eight corners in the light's (rotation-only) space.
  const float tanY = std::tan(0.5f * fovY * 3.14159265f / 180.0f);
  fw::Vector3 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                 std::numeric_limits<float>::max());
  fw::Vector3 hi = -lo;
  for (const float z : {nearZ, distance}) {
    for (const float sx : {-1.0f, 1.0f}) {
      for (const float sy : {-1.0f, 1.0f}) {
        // The camera looks along +z. At 60 degrees and z = 10 the half height is tan(30) * 10,
        // about 5.77.
        const fw::Vector3 view(sx * tanY * aspect * z, sy * tanY * z, z);
        const fw::Vector3 p = worldToLight.MultiplyPoint3x4(cameraToWorld.MultiplyPoint3x4(view));
        lo = fw::Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = fw::Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
      }
    }
  }
  // A square box of whole texels, so the texel grid stays put in the world.
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  const float texel = extent / kSize;
  // With an extent of 102.4 a texel is 0.05, so a centre at 3.37 snaps down to 3.35.
  const float cx = std::floor((lo.x + hi.x) * 0.5f / texel) * texel;
  const float cy = std::floor((lo.y + hi.y) * 0.5f / texel) * texel;
  const float half = extent * 0.5f;
  const fw::Matrix4x4 projection = fw::Matrix4x4::Orthographic(
      cx - half, cx + half, cy - half, cy + half, lo.z - kCasterReach, hi.z + 1.0f);
  lightViewProjection_ = projection * worldToLight;
}

// Leaves its framebuffer and viewport set, so the caller must restore both. Depth writes must be
// enabled, or the clear has no effect.
void ShadowMap::BeginPass() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::Viewport(0, 0, kSize, kSize);
  gl::Clear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(GLenum unit) const {
  gl::ActiveTexture(unit);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace app
