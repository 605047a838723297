#pragma once
// The mesh of a scene object, which its MeshRenderer draws and a mesh collider may use. Scene
// files name a built-in shape; code may hand it any mesh.

#include <memory>
#include <string>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace fw {

/// Holds the object's mesh: one set by code, else the named built-in shape, else none.
class MeshHolder : public Component {
 public:
  FW_COMPONENT(MeshHolder)

  /// A built-in shape name ("Box", "Sphere", "Capsule", "Cylinder", "Plane") or empty.
  std::string primitive;

  void Fields(FieldVisitor& v) override;
  /// Rejects a primitive name that names no shape.
  std::string ValidateFields() const override;

  /// The mesh set by code, else the shared built-in shape of `primitive`, else nullptr.
  std::shared_ptr<Mesh> mesh() const;
  /// Sets the object's own mesh (nullptr falls back to `primitive`). A code-set mesh is not a
  /// field: clones of the object start from `primitive` again.
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace fw
