#include "platform/physics/bullet/CornerGrid.h"

#include <algorithm>
#include <cstddef>

namespace fw::detail {
namespace {

// Cell coordinates are clamped to this on each axis, far beyond any mesh's need.
constexpr uint32_t kLastCell = (1u << 20) - 1;

uint32_t PowerOfTwoAtLeast(size_t n) {
  uint32_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// The mean of the triangles' largest bounding-box extents: a box around one triangle then
// spans one or two cells on each axis.
float TypicalTriangleSize(const std::vector<btVector3>& corners) {
  double sum = 0;
  const size_t triangles = corners.size() / 3;
  for (size_t t = 0; t < triangles; ++t) {
    btVector3 lo = corners[3 * t];
    btVector3 hi = lo;
    for (size_t k = 1; k < 3; ++k) {
      lo.setMin(corners[3 * t + k]);
      hi.setMax(corners[3 * t + k]);
    }
    const btVector3 extent = hi - lo;
    sum += extent[extent.maxAxis()];
  }
  return triangles > 0 ? static_cast<float>(sum / static_cast<double>(triangles)) : 0.0f;
}

}  // namespace

CornerGrid::CornerGrid(const std::vector<btVector3>& corners) {
  const size_t count = corners.size() / 3 * 3;
  if (count == 0) return;
  triangles_ = count / 3;
  btVector3 lo = corners[0];
  btVector3 hi = lo;
  for (size_t i = 1; i < count; ++i) {
    lo.setMin(corners[i]);
    hi.setMax(corners[i]);
  }
  for (int axis = 0; axis < 3; ++axis) origin_[axis] = lo[axis];
  const btVector3 extent = hi - lo;
  // Cells no smaller than the clamp allows, so that far corners do not pile up in the last one.
  const float cellSize =
      std::max(TypicalTriangleSize(corners), extent[extent.maxAxis()] / kLastCell);
  inverseCellSize_ = cellSize > 0 ? 1.0f / cellSize : 1.0f;

  const uint32_t buckets = PowerOfTwoAtLeast(count);
  bucketMask_ = buckets - 1;
  std::vector<uint32_t> bucketOfCorner(count);
  bucketStart_.assign(static_cast<size_t>(buckets) + 1, 0);
  for (size_t i = 0; i < count; ++i) {
    const btVector3& c = corners[i];
    bucketOfCorner[i] = BucketOf(CellOf(c.x(), 0), CellOf(c.y(), 1), CellOf(c.z(), 2));
    ++bucketStart_[bucketOfCorner[i] + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  std::vector<uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
  corners_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const btVector3& c = corners[i];
    corners_[next[bucketOfCorner[i]]++] = {c.x(), c.y(), c.z(), static_cast<uint32_t>(i / 3)};
  }
}

void CornerGrid::TrianglesWithTwoCornersIn(const btVector3& min, const btVector3& max,
                                           Scratch& scratch, std::vector<int>& found) const {
  found.clear();
  if (corners_.empty()) return;
  uint32_t lo[3];
  uint32_t hi[3];
  uint64_t cells = 1;
  for (int axis = 0; axis < 3; ++axis) {
    lo[axis] = CellOf(min[axis], axis);
    hi[axis] = CellOf(max[axis], axis);
    if (lo[axis] > hi[axis]) return;
    cells *= hi[axis] - lo[axis] + 1;
  }
  if (scratch.bucketSeen.size() != BucketCount() || scratch.triangleCorners.size() != triangles_ ||
      scratch.query == UINT32_MAX) {
    scratch.bucketSeen.assign(BucketCount(), 0);
    scratch.triangleCorners.assign(triangles_, {0, 0});
    scratch.query = 0;
  }
  ++scratch.query;
  if (cells >= BucketCount()) {
    // A box over most of the grid: every corner once is cheaper than every cell.
    CollectFrom(corners_.data(), corners_.data() + corners_.size(), min, max, scratch, found);
    return;
  }
  for (uint32_t x = lo[0]; x <= hi[0]; ++x) {
    for (uint32_t y = lo[1]; y <= hi[1]; ++y) {
      for (uint32_t z = lo[2]; z <= hi[2]; ++z) {
        const uint32_t b = BucketOf(x, y, z);
        // Cells sharing a bucket must not count its corners twice.
        if (scratch.bucketSeen[b] == scratch.query) continue;
        scratch.bucketSeen[b] = scratch.query;
        CollectFrom(corners_.data() + bucketStart_[b], corners_.data() + bucketStart_[b + 1], min,
                    max, scratch, found);
      }
    }
  }
}

uint32_t CornerGrid::CellOf(float value, int axis) const {
  const float cell = (value - origin_[axis]) * inverseCellSize_;
  // Rounding keeps the order of values, so a corner inside a box lands in a cell the box's
  // range covers, clamped or not; the negated test also sends NaN to the first cell.
  if (!(cell > 0)) return 0;
  if (cell >= static_cast<float>(kLastCell)) return kLastCell;
  return static_cast<uint32_t>(cell);
}

uint32_t CornerGrid::BucketOf(uint32_t x, uint32_t y, uint32_t z) const {
  return ((x * 73856093u) ^ (y * 19349663u) ^ (z * 83492791u)) & bucketMask_;
}

void CornerGrid::CollectFrom(const Corner* begin, const Corner* end, const btVector3& min,
                             const btVector3& max, Scratch& scratch, std::vector<int>& found) {
  const float x0 = min.x(), y0 = min.y(), z0 = min.z();
  const float x1 = max.x(), y1 = max.y(), z1 = max.z();
  for (const Corner* c = begin; c != end; ++c) {
    if (!(c->x >= x0 && c->x <= x1 && c->y >= y0 && c->y <= y1 && c->z >= z0 && c->z <= z1)) {
      continue;
    }
    Scratch::Count& count = scratch.triangleCorners[c->triangle];
    if (count.query != scratch.query) count = {scratch.query, 0};
    if (++count.corners == 2) found.push_back(static_cast<int>(c->triangle));
  }
}

}  // namespace fw::detail
