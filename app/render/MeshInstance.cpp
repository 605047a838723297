#include "app/render/MeshInstance.h"

#include <cstring>

namespace app {

MeshInstance MeshInstance::Of(const fw::Matrix4x4& localToWorld, const fw::Color& color) {
  MeshInstance instance;
  std::memcpy(instance.model, localToWorld.m, sizeof(instance.model));
  // The inverse transpose keeps normals square to surfaces under non-uniform scale.
  const fw::Matrix4x4 inverse = localToWorld.Inverse();
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) instance.normalMatrix[col * 3 + row] = inverse(col, row);
  }
  instance.color[0] = color.r;
  instance.color[1] = color.g;
  instance.color[2] = color.b;
  instance.color[3] = color.a;
  return instance;
}

}  // namespace app
