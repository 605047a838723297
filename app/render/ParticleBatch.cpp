/*
 * Packs the sprites of all non-empty particle systems into one instance buffer and draws a system
 * as an instanced run over a shared square. Prepare sorts within each system, records its range
 * and average depth, and uploads; Draw then aims the instance attributes at one range. A System
 * therefore describes the buffer only until the next Prepare. The constructor needs a current GL
 * context.
 */
#include "app/render/ParticleBatch.h"

#include <algorithm>

#include "app/render/DriverAllocations.h"
#include "app/render/ViewSetup.h"

namespace app {

ParticleBatch::ParticleBatch() {
  // Two triangles of three x, y corners, spanning -1 to 1 on both axes.
  static constexpr float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &corners_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, corners_);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  gl::EnableVertexAttribArray(1);
  // A divisor of 1 advances the attribute once per particle instead of once per corner. Its
  // pointer is left to Draw, as the offset depends on the system.
  gl::VertexAttribDivisor(1, 1);
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribDivisor(2, 1);
  gl::BindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
  gl::DeleteBuffers(1, &buffer_);
  gl::DeleteBuffers(1, &corners_);
  gl::DeleteVertexArrays(1, &vao_);
}

void ParticleBatch::Prepare(const std::vector<fw::RenderFrame::Particles>& systems,
                            const ViewSetup& view) {
  instances_.clear();
  systems_.clear();
  for (const fw::RenderFrame::Particles& system : systems) {
    // An empty system would make the average depth below divide by zero.
    if (system.sprites.empty()) continue;
    order_.clear();
    float depthSum = 0;
    for (uint32_t i = 0; i < system.sprites.size(); ++i) {
      const float depth = view.Depth(system.sprites[i].position);
      order_.push_back({depth, i});
      depthSum += depth;
    }
    std::sort(order_.begin(), order_.end(),
              [](const Keyed& a, const Keyed& b) { return a.depth > b.depth; });
    System range;
    range.first = static_cast<uint32_t>(instances_.size());
    for (const Keyed& k : order_) {
      const fw::RenderFrame::Sprite& s = system.sprites[k.index];
      instances_.push_back({s.position.x, s.position.y, s.position.z, s.size, s.color.r, s.color.g,
                            s.color.b, s.color.a});
    }
    range.count = static_cast<uint32_t>(order_.size());
    // Sprites at depths 4 and 8 place the whole system at 6 among the see-through things.
    range.depth = depthSum / static_cast<float>(order_.size());
    systems_.push_back(range);
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void ParticleBatch::Draw(const System& system) const {
  const DriverAllocations unchecked;
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // An Instance is eight floats, 32 bytes: with `first` 10, position and size start at byte 320
  // and colour at byte 336.
  const size_t base = system.first * sizeof(Instance);
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base));
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + 4 * sizeof(float)));
  gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(system.count));
}

}  // namespace app
