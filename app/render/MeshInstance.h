#pragma once
// One drawn copy of a mesh, as the instance buffer holds it.

#include "platform/math.h"

namespace app {

/// Placement, normal matrix and colour of one mesh instance.
struct MeshInstance {
  float model[16];        ///< Local to world, column-major.
  float normalMatrix[9];  ///< Inverse transpose of the model's 3x3, column-major.
  float color[4];

  /// The instance of a mesh placed by `localToWorld` in `color`.
  static MeshInstance Of(const fw::Matrix4x4& localToWorld, const fw::Color& color);
};

}  // namespace app
