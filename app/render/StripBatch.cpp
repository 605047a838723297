/*
 * Collects a frame's ribbons and wireframes on the CPU, then draws them from one shared vertex
 * buffer. Ribbons become triangles at once and are remembered as vertex ranges with a depth, while
 * lines gather in their own list until Upload puts them behind the triangles. The order is Clear,
 * the Add calls, one Upload, then the draws; a second Upload without Clear would append the lines
 * again.
 */
#include "app/render/StripBatch.h"

#include <algorithm>
#include <cmath>

#include "app/render/DriverAllocations.h"
#include "app/render/ViewSetup.h"

namespace app {
namespace {
constexpr int kCircleSegments = 24;
}  // namespace

StripBatch::StripBatch() {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  gl::EnableVertexAttribArray(1);
  // The attribute pointers record the buffer bound at this moment, so draws need only the vertex
  // array. Colour starts 12 bytes into each 28-byte vertex.
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
  gl::BindVertexArray(0);
}

StripBatch::~StripBatch() {
  gl::DeleteBuffers(1, &buffer_);
  gl::DeleteVertexArrays(1, &vao_);
}

void StripBatch::Clear() {
  triangles_.clear();
  lines_.clear();
  ribbons_.clear();
}

void StripBatch::Push(const fw::Vector3& p, const fw::Color& c) {
  triangles_.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

// Each segment becomes two triangles, six vertices. Four points give three segments when open and
// four when looped, the last one returning to point 0. Fewer than two points add nothing. Width
// and colour blend by segment index, not by distance: from width 2 to 0 over four segments, the
// third starts at t = 0.5 with a width of 1, so 0.5 to each side.
void StripBatch::AddRibbon(std::span<const fw::Vector3> points, float startWidth, float endWidth,
                           const fw::Color& startColor, const fw::Color& endColor, bool loop,
                           const ViewSetup& view) {
  const size_t n = points.size();
  if (n < 2) return;
  const size_t segments = loop ? n : n - 1;
  Ribbon ribbon;
  ribbon.first = static_cast<uint32_t>(triangles_.size());
  fw::Vector3 centre = fw::Vector3::Zero();
  // Each point's sideways offset lies across the path and across the line of sight, so the
  // ribbon shows its face to the camera.
  auto side = [&](size_t i) {
    const fw::Vector3& p = points[i % n];
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
    const fw::Vector3 prev = points[(i + n - 1) % n];
    const fw::Vector3 next = points[(i + 1) % n];
    // Inner points take the direction between their neighbours, so adjoining segments share the
    // same edge and leave no gap at the bend. The ends of an open path have just one neighbour to
    // use.
    fw::Vector3 tangent = (!loop && i == 0)       ? next - p
                          : (!loop && i == n - 1) ? p - prev
                                                  : next - prev;
    fw::Vector3 across = fw::Vector3::Cross(tangent, p - view.position).Normalized();
    // A path running straight at the camera, or coinciding points, has no sideways direction; the
    // camera's right keeps the ribbon's width there.
    if (across == fw::Vector3::Zero()) across = view.right;
    return across;
  };
  for (size_t s = 0; s < segments; ++s) {
    const size_t i = s, j = s + 1;
    const float ti = static_cast<float>(i) / static_cast<float>(segments);
    const float tj = static_cast<float>(j) / static_cast<float>(segments);
    const fw::Vector3 a = points[i % n], b = points[j % n];
    const fw::Vector3 sa = side(i) * (0.5f * (startWidth + (endWidth - startWidth) * ti));
    const fw::Vector3 sb = side(j) * (0.5f * (startWidth + (endWidth - startWidth) * tj));
    const fw::Color ca = fw::Color::LerpUnclamped(startColor, endColor, ti);
    const fw::Color cb = fw::Color::LerpUnclamped(startColor, endColor, tj);
    Push(a - sa, ca), Push(a + sa, ca), Push(b + sb, cb);
    Push(a - sa, ca), Push(b + sb, cb), Push(b - sb, cb);
    // One starting point is added per segment, which is why the average divides by `segments`.
    centre += a;
  }
  ribbon.count = static_cast<uint32_t>(triangles_.size()) - ribbon.first;
  ribbon.depth = view.Depth(centre / static_cast<float>(segments));
  ribbons_.push_back(ribbon);
}

void StripBatch::Line(const fw::Vector3& a, const fw::Vector3& b, const fw::Color& c) {
  lines_.push_back({a.x, a.y, a.z, c.r, c.g, c.b, c.a});
  lines_.push_back({b.x, b.y, b.z, c.r, c.g, c.b, c.a});
}

// `u` and `v` must be perpendicular unit vectors, or the outline turns into an ellipse.
void StripBatch::Circle(const fw::Vector3& centre, const fw::Vector3& u, const fw::Vector3& v,
                        float radius, const fw::Color& c) {
  fw::Vector3 last = centre + u * radius;
  for (int i = 1; i <= kCircleSegments; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kCircleSegments;
    const fw::Vector3 next = centre + (u * std::cos(angle) + v * std::sin(angle)) * radius;
    Line(last, next, c);
    last = next;
  }
}

void StripBatch::AddWireframe(const fw::DebugShape& shape, const fw::Color& color) {
  const fw::Quaternion& q = shape.rotation;
  const fw::Vector3 ax = q * fw::Vector3::Right(), ay = q * fw::Vector3::Up(),
                    az = q * fw::Vector3::Forward();
  const fw::Vector3& c = shape.position;
  switch (shape.kind) {
    case fw::ColliderKind::kSphere:
      Circle(c, ax, ay, shape.radius, color);
      Circle(c, ay, az, shape.radius, color);
      Circle(c, az, ax, shape.radius, color);
      return;
    case fw::ColliderKind::kCapsule: {
      const fw::Vector3 axes[3] = {ax, ay, az};
      const fw::Vector3 along = axes[shape.axis];
      const fw::Vector3 u = axes[(shape.axis + 1) % 3], v = axes[(shape.axis + 2) % 3];
      // Height includes both caps: height 2 with radius 0.5 puts the cap centres 0.5 from the
      // middle. A height below the diameter clamps to 0 and draws as a sphere.
      const float half = std::max(0.0f, shape.height * 0.5f - shape.radius);
      const fw::Vector3 top = c + along * half, bottom = c - along * half;
      Circle(top, u, v, shape.radius, color);
      Circle(bottom, u, v, shape.radius, color);
      Circle(top, u, along, shape.radius, color);
      Circle(bottom, u, along, shape.radius, color);
      for (const fw::Vector3& d : {u, -u, v, -v})
        Line(top + d * shape.radius, bottom + d * shape.radius, color);
      return;
    }
    default: {
      // Boxes, and meshes by their bounds.
      const fw::Vector3 h = shape.size * 0.5f;
      fw::Vector3 corner[8];
      for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the sign along x, y and z, so corner 5 is +x, -y,
        // +z.
        corner[i] = c + ax * ((i & 1) ? h.x : -h.x) + ay * ((i & 2) ? h.y : -h.y) +
                    az * ((i & 4) ? h.z : -h.z);
      }
      for (int i = 0; i < 8; ++i) {
        for (const int bit : {1, 2, 4}) {
          // Edges join corners that differ in one bit. Drawing from the end where the bit is clear
          // gives each of the 12 edges once.
          if (!(i & bit)) Line(corner[i], corner[i | bit], color);
        }
      }
      return;
    }
  }
}

void StripBatch::Upload() {
  lineFirst_ = static_cast<uint32_t>(triangles_.size());
  lineCount_ = static_cast<uint32_t>(lines_.size());
  // Appending leaves the ribbons' ranges valid: after 12 triangle vertices, the lines start at
  // vertex 12.
  triangles_.insert(triangles_.end(), lines_.begin(), lines_.end());
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles_.size() * sizeof(Vertex)),
                 triangles_.data(), GL_STREAM_DRAW);
}

void StripBatch::DrawRibbon(const Ribbon& ribbon) const {
  const DriverAllocations unchecked;
  gl::BindVertexArray(vao_);
  gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(ribbon.first),
                 static_cast<GLsizei>(ribbon.count));
}

void StripBatch::DrawLines() const {
  const DriverAllocations unchecked;
  gl::BindVertexArray(vao_);
  gl::DrawArrays(GL_LINES, static_cast<GLint>(lineFirst_), static_cast<GLsizei>(lineCount_));
}

}  // namespace app
