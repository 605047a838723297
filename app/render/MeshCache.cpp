#include "app/render/MeshCache.h"

#include "platform/render.h"

namespace app {
namespace {
// Dead meshes are rare; a sweep every couple of seconds keeps the map small.
constexpr uint32_t kFramesBetweenSweeps = 120;
}  // namespace

const GpuMesh& MeshCache::Get(const std::shared_ptr<const fw::Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A new mesh may reuse a dead one's address: the weak pointer tells them apart.
  const bool same = !entry.source.expired() && entry.source.lock() == mesh;
  if (!same || !entry.gpu) {
    entry.source = mesh;
    if (!entry.gpu) entry.gpu = std::make_unique<GpuMesh>();
    entry.gpu->Upload(*mesh);
  } else if (entry.gpu->version() != mesh->version()) {
    entry.gpu->Upload(*mesh);
  }
  return *entry.gpu;
}

void MeshCache::Sweep() {
  if (framesToSweep_-- > 0) return;
  framesToSweep_ = kFramesBetweenSweeps;
  std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace app
