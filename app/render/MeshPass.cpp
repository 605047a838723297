/*
 * Turns a frame's mesh list into batches over one instance buffer. Prepare resolves each non-empty
 * mesh to its GPU copy, program and texture, splits solid from see-through by alpha, sorts the
 * solid ones and builds batches whose `first` and `count` index the shared instance array. Draw
 * then points a batch's mesh at its slice of that buffer. Batches keep raw pointers to meshes
 * owned by the cache, so they must not be drawn after its next sweep.
 */
#include "app/render/MeshPass.h"

#include <algorithm>

#include "app/render/GpuMesh.h"
#include "app/render/MeshCache.h"
#include "app/render/TextureCache.h"
#include "app/render/ViewSetup.h"

namespace app {
namespace {
// Below this alpha a mesh is drawn see-through, blended after everything solid.
constexpr float kOpaqueAlpha = 0.999f;
}  // namespace

MeshProgram ProgramOf(const fw::Material* material) {
  if (!material) return MeshProgram::kLit;
  if (material->shader == "Unlit") return MeshProgram::kUnlit;
  if (material->shader == "Water") return MeshProgram::kWater;
  return MeshProgram::kLit;
}

MeshPass::MeshPass() {
  gl::GenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
  gl::DeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Prepare(const std::vector<fw::RenderFrame::MeshItem>& meshes, const ViewSetup& view,
                       MeshCache& cache, TextureCache& textures) {
  sorted_.clear();
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  for (uint32_t i = 0; i < meshes.size(); ++i) {
    const fw::RenderFrame::MeshItem& item = meshes[i];
    if (item.mesh->triangles().empty()) continue;
    const GLuint texture =
        item.material && !item.material->texture.empty() ? textures.Get(item.material->texture) : 0;
    // `i` leads back to the source item once sorting has moved the entries.
    sorted_.push_back({&cache.Get(item.mesh), ProgramOf(item.material), texture, i});
  }
  // Opaque first, grouped by program and mesh; see-through ones after, one each.
  auto seeThrough = [&](const Sorted& s) { return meshes[s.item].color.a < kOpaqueAlpha; };
  const auto firstTransparent = std::stable_partition(
      sorted_.begin(), sorted_.end(), [&](const Sorted& s) { return !seeThrough(s); });
  // Equal program, texture and mesh must end up adjacent, because the batching loop compares an
  // item with the last batch alone.
  std::sort(sorted_.begin(), firstTransparent, [](const Sorted& a, const Sorted& b) {
    if (a.program != b.program) return a.program < b.program;
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.mesh < b.mesh;
  });
  for (auto it = sorted_.begin(); it != sorted_.end(); ++it) {
    const fw::RenderFrame::MeshItem& item = meshes[it->item];
    const auto index = static_cast<uint32_t>(instances_.size());
    instances_.push_back(MeshInstance::Of(item.localToWorld, item.color));
    if (it >= firstTransparent) {
      const fw::Vector3 centre = item.localToWorld.MultiplyPoint3x4(item.mesh->bounds().center);
      transparent_.push_back({it->mesh, it->program, it->texture, index, 1, view.Depth(centre)});
      continue;
    }
    // Solid items A, A, B give the batches {first 0, count 2} and {first 2, count 1}; a
    // see-through item after them gets its own batch at 3.
    const Batch* last = opaque_.empty() ? nullptr : &opaque_.back();
    if (last && last->mesh == it->mesh && last->program == it->program &&
        last->texture == it->texture) {
      ++opaque_.back().count;
    } else {
      opaque_.push_back({it->mesh, it->program, it->texture, index, 1, 0.0f});
    }
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A fresh store each frame lets the driver keep drawing from last frame's meanwhile.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void MeshPass::Draw(const Batch& batch) const {
  // An instance is 29 floats, 116 bytes, so a batch whose `first` is 3 starts at byte 348.
  batch.mesh->Bind(instanceBuffer_, batch.first * sizeof(MeshInstance));
  batch.mesh->Draw(static_cast<GLsizei>(batch.count));
}

}  // namespace app
