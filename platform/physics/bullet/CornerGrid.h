#pragma once
// A hash grid of the corners of a triangle list. Finding the triangles that have corners in a
// small box then looks at the few cells the box covers, not at every triangle. The cell size
// follows the triangles' own size, so a box around one triangle covers a handful of cells.

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

namespace fw::detail {

/// The corners of triangles in a hash grid, for finding the triangles with corners in a box.
class CornerGrid {
 public:
  /// Grids `corners`, three per triangle: triangle i has corners 3i, 3i + 1 and 3i + 2. Every
  /// corner must be finite.
  explicit CornerGrid(const std::vector<btVector3>& corners);

  /// Working space for queries, kept by a caller between them so that a query allocates
  /// nothing once the space has grown.
  struct Scratch {
    struct Count {
      uint32_t query;  // the query that counted `corners`
      uint32_t corners;
    };
    std::vector<uint32_t> bucketSeen;  // the query that last looked at each bucket
    std::vector<Count> triangleCorners;
    uint32_t query = 0;
  };

  /// Puts into `found`, once each and in no particular order, the triangles with at least two
  /// corners inside the box from `min` to `max` (bounds included).
  void TrianglesWithTwoCornersIn(const btVector3& min, const btVector3& max, Scratch& scratch,
                                 std::vector<int>& found) const;

 private:
  struct Corner {
    float x, y, z;
    uint32_t triangle;
  };

  uint32_t CellOf(float value, int axis) const;
  uint32_t BucketOf(uint32_t x, uint32_t y, uint32_t z) const;
  uint32_t BucketCount() const { return bucketMask_ + 1; }
  static void CollectFrom(const Corner* begin, const Corner* end, const btVector3& min,
                          const btVector3& max, Scratch& scratch, std::vector<int>& found);

  size_t triangles_ = 0;
  float origin_[3] = {0, 0, 0};
  float inverseCellSize_ = 1;
  uint32_t bucketMask_ = 0;
  // The corners ordered by bucket; bucket b holds corners_[bucketStart_[b] .. bucketStart_[b+1]).
  std::vector<uint32_t> bucketStart_;
  std::vector<Corner> corners_;
};

}  // namespace fw::detail
