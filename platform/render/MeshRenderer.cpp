/*
 * Asks the object's holder for the mesh on every call and keeps no copy, so the world box follows
 * a swapped mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshHolder.h"

namespace fw {

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
  const MeshHolder* holder = object().GetComponent<MeshHolder>();
  return holder ? holder->mesh() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
  const std::shared_ptr<Mesh> m = mesh();
  if (!m) return Bounds(node().position(), Vector3::Zero());
  return m->bounds().Transformed(node().localToWorldMatrix());
}

}  // namespace fw
