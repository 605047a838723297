#pragma once
// The GPU copies of the meshes a frame draws, found by the mesh they came from. A mesh that
// changed since its upload is uploaded again; the copy of a mesh nobody holds any more is freed
// on the next sweep.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/render/GpuMesh.h"

namespace fw {
class Mesh;
}

namespace app {

/// GpuMesh per live fw::Mesh.
class MeshCache {
 public:
  /// The up-to-date GPU copy of `mesh`.
  const GpuMesh& Get(const std::shared_ptr<const fw::Mesh>& mesh);
  /// Frees the copies of meshes that no longer exist; call once per frame.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const fw::Mesh> source;
    std::unique_ptr<GpuMesh> gpu;
  };
  std::unordered_map<const fw::Mesh*, Entry> entries_;
  uint32_t framesToSweep_ = 0;
};

}  // namespace app
