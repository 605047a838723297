#include "platform/physics/bullet/EdgeFinderShape.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fw::detail {
namespace {

// Grows the query box by this much beyond the weld distance: the edge map compares squared
// distances in float, a few units in the last place off, so twice the distance leaves ample
// room. Squares of distances below about 1e-19 fall out of float's normal range, which the
// floor covers.
btScalar MarginFor(btScalar equalVertexThreshold) {
  return std::max(2 * std::sqrt(std::max(equalVertexThreshold, btScalar(0))), btScalar(1e-15));
}

template <typename T>
T Load(const unsigned char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A vertex as Bullet's mesh queries compute it: doubles are narrowed to float before scaling.
btVector3 VertexAt(const unsigned char* at, PHY_ScalarType type, const btVector3& scaling) {
  if (type == PHY_FLOAT) {
    return btVector3(Load<float>(at) * scaling.x(), Load<float>(at + sizeof(float)) * scaling.y(),
                     Load<float>(at + 2 * sizeof(float)) * scaling.z());
  }
  return btVector3(btScalar(Load<double>(at)) * scaling.x(),
                   btScalar(Load<double>(at + sizeof(double))) * scaling.y(),
                   btScalar(Load<double>(at + 2 * sizeof(double))) * scaling.z());
}

// Bullet's mesh shapes scan their whole mesh for its bounds when built; the finder starts on
// this empty one to skip that, then takes the real mesh and its known bounds.
btStridingMeshInterface* EmptyMesh() {
  static btTriangleIndexVertexArray empty;
  return &empty;
}

}  // namespace

EdgeFinderShape::EdgeFinderShape(btBvhTriangleMeshShape& mesh, btScalar equalVertexThreshold)
    : btBvhTriangleMeshShape(EmptyMesh(), false, false),
      complete_(ReadTriangles(*mesh.getMeshInterface(), corners_, sources_)),
      margin_(MarginFor(equalVertexThreshold)),
      grid_(corners_) {
  m_meshInterface = mesh.getMeshInterface();
  m_localAabbMin = mesh.getLocalAabbMin();
  m_localAabbMax = mesh.getLocalAabbMax();
}

void EdgeFinderShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                          const btVector3& aabbMax) const {
  const btVector3 grow(margin_, margin_, margin_);
  grid_.TrianglesWithTwoCornersIn(aabbMin - grow, aabbMax + grow, scratch_, found_);
  // The triangles come in the grid's order, not the tree's. That changes nothing where an edge
  // has at most two triangles. Where three or more meet on one edge, the edge map keeps the
  // angle to the neighbour reported last (and merges the flags of all), so the angle can
  // differ from the tree's; either neighbour is a valid one.
  // Bullet's callback can index one vertex before or after the triangle when the asking
  // triangle has an edge shorter than the weld distance; the zeros around it keep such reads
  // inside memory of ours.
  btVector3 padded[5] = {btVector3(0, 0, 0), btVector3(), btVector3(), btVector3(),
                         btVector3(0, 0, 0)};
  for (const int t : found_) {
    for (int k = 0; k < 3; ++k) padded[1 + k] = corners_[3 * t + k];
    callback->processTriangle(padded + 1, sources_[t].part, sources_[t].index);
  }
}

bool EdgeFinderShape::ReadTriangles(const btStridingMeshInterface& mesh,
                                    std::vector<btVector3>& corners, std::vector<Source>& sources) {
  const btVector3& scaling = mesh.getScaling();
  bool readable = true;
  for (int part = 0; readable && part < mesh.getNumSubParts(); ++part) {
    const unsigned char* vertices = nullptr;
    int vertexCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT;
    int vertexStride = 0;
    const unsigned char* indices = nullptr;
    int indexStride = 0;
    int triangleCount = 0;
    PHY_ScalarType indexType = PHY_INTEGER;
    mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, vertexStride,
                                          &indices, indexStride, triangleCount, indexType, part);
    readable = (indexType == PHY_INTEGER || indexType == PHY_SHORT) &&
               (vertexType == PHY_FLOAT || vertexType == PHY_DOUBLE);
    for (int t = 0; readable && t < triangleCount; ++t) {
      const unsigned char* triangle = indices + static_cast<std::ptrdiff_t>(t) * indexStride;
      for (int k = 0; k < 3; ++k) {
        const uint32_t index = indexType == PHY_SHORT
                                   ? Load<uint16_t>(triangle + k * sizeof(uint16_t))
                                   : Load<uint32_t>(triangle + k * sizeof(uint32_t));
        if (index >= static_cast<uint32_t>(std::max(vertexCount, 0))) {
          readable = false;
          break;
        }
        const btVector3 corner = VertexAt(
            vertices + static_cast<std::ptrdiff_t>(index) * vertexStride, vertexType, scaling);
        if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()) ||
            !std::isfinite(corner.z())) {
          readable = false;
          break;
        }
        corners.push_back(corner);
      }
      sources.push_back({part, t});
    }
    mesh.unLockReadOnlyVertexBase(part);
  }
  if (!readable) {
    corners.clear();
    sources.clear();
  }
  return readable;
}

}  // namespace fw::detail
