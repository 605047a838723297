#pragma once
// The meshes of a frame, grouped for drawing: opaque meshes sorted by program and mesh so every
// group of copies of one mesh (a squad of soldiers) is one instanced draw call, and the
// transparent ones kept apart, one draw each, for the back-to-front pass. All instances go to
// the GPU in one upload per frame.

#include <cstdint>
#include <vector>

#include "app/render/GlApi.h"
#include "app/render/MeshInstance.h"
#include "platform/render.h"

namespace app {

class GpuMesh;
class MeshCache;
class TextureCache;
struct ViewSetup;

/// The program a material asks for by its shader name.
enum class MeshProgram : uint8_t {
  kLit,    ///< "Lit", and any name the renderer does not know
  kUnlit,  ///< "Unlit"
  kWater,  ///< "Water"
};
/// The program for a material (none draws lit).
MeshProgram ProgramOf(const fw::Material* material);

/// Groups of instances of one mesh drawn with one program.
class MeshPass {
 public:
  /// A run of instances.
  struct Batch {
    const GpuMesh* mesh = nullptr;
    MeshProgram program = MeshProgram::kLit;
    GLuint texture = 0;  ///< The material's texture, 0 for none.
    uint32_t first = 0;
    uint32_t count = 0;
    float depth = 0;  ///< Transparent ones: distance along the view.
  };

  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  /// Sorts the frame's meshes into batches and uploads their instances.
  void Prepare(const std::vector<fw::RenderFrame::MeshItem>& meshes, const ViewSetup& view,
               MeshCache& cache, TextureCache& textures);
  /// Opaque batches, by program, texture and mesh.
  const std::vector<Batch>& opaque() const { return opaque_; }
  /// Transparent batches, in no order (the caller sorts them with the other see-through things).
  const std::vector<Batch>& transparent() const { return transparent_; }
  /// Binds the batch's mesh to its instances and draws it.
  void Draw(const Batch& batch) const;
  size_t instanceCount() const { return instances_.size(); }

 private:
  struct Sorted {
    const GpuMesh* mesh;
    MeshProgram program;
    GLuint texture;
    uint32_t item;
  };

  GLuint instanceBuffer_ = 0;
  std::vector<Sorted> sorted_;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> opaque_;
  std::vector<Batch> transparent_;
};

}  // namespace app
