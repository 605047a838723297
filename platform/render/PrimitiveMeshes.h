#pragma once
// Builds the geometry of the built-in shapes; Mesh::Primitive keeps one shared copy of each.

#include <memory>

#include "platform/render/PrimitiveShape.h"

namespace fw {

class Mesh;

/// A new mesh of `shape` with positions, outward normals and texture coordinates.
std::shared_ptr<Mesh> BuildPrimitiveMesh(PrimitiveShape shape);

}  // namespace fw
