/*
 * Resolves the mesh afresh on each call and caches nothing, so a changed shape name or a mesh set
 * by code shows in the next mesh() result.
 */
#include "platform/render/MeshHolder.h"

namespace fw {

void MeshHolder::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("primitive", primitive);
}

std::string MeshHolder::ValidateFields() const {
  if (primitive.empty() || PrimitiveShapeNamed(primitive)) return {};
  return "primitive: expected one of Box, Sphere, Capsule, Cylinder, Plane or empty, got \"" +
         primitive + "\"";
}

std::shared_ptr<Mesh> MeshHolder::mesh() const {
  if (mesh_) return mesh_;
  if (auto shape = PrimitiveShapeNamed(primitive)) return Mesh::Primitive(*shape);
  return nullptr;
}

}  // namespace fw
