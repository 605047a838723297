#pragma once
// The camera quantities the passes of a frame share, worked out once from the frame's view.

#include "platform/math.h"
#include "platform/render.h"

namespace app {

/// The camera of one frame.
struct ViewSetup {
  fw::Matrix4x4 viewProjection;
  fw::Matrix4x4 cameraToWorld;
  fw::Vector3 position;
  fw::Vector3 right;
  fw::Vector3 up;
  fw::Vector3 forward;
  float fovY = 60.0f;
  float aspect = 1.0f;
  float nearZ = 0.3f;
  float farZ = 1000.0f;

  /// The setup of `view`; the projection's field of view, aspect and planes are read back.
  static ViewSetup Of(const fw::RenderFrame::View& view);
  /// Distance along the view direction, for sorting back to front.
  float Depth(const fw::Vector3& world) const {
    return fw::Vector3::Dot(world - position, forward);
  }
};

}  // namespace app
