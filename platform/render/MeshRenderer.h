#pragma once
// Draws the mesh of its object's MeshHolder with its material.

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace fw {

/// A renderer of the object's mesh.
class MeshRenderer : public Renderer {
 public:
  FW_COMPONENT(MeshRenderer)

  /// The mesh of the object's MeshHolder, or nullptr (nothing is drawn).
  std::shared_ptr<Mesh> mesh() const;
  /// The mesh's box placed in the world; an empty box at the object's position without a mesh.
  Bounds worldBounds() const;
};

}  // namespace fw
