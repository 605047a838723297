#pragma once
// The live particles of a frame as camera-facing squares: one instance per particle, every
// system's in one buffer, each system a range drawn in one call. Within a system the particles
// are sorted back to front so their blending layers right.

#include <cstdint>
#include <vector>

#include "app/render/GlApi.h"
#include "platform/render.h"

namespace app {

struct ViewSetup;

/// Particle instances of one frame.
class ParticleBatch {
 public:
  /// One system's particles.
  struct System {
    uint32_t first = 0;
    uint32_t count = 0;
    float depth = 0;
  };

  ParticleBatch();
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  /// Sorts and uploads the frame's particles.
  void Prepare(const std::vector<fw::RenderFrame::Particles>& systems, const ViewSetup& view);
  const std::vector<System>& systems() const { return systems_; }
  /// Draws one system (the particle program bound).
  void Draw(const System& system) const;
  size_t particleCount() const { return instances_.size(); }

 private:
  struct Instance {
    float x, y, z, size;
    float r, g, b, a;
  };
  struct Keyed {
    float depth;
    uint32_t index;
  };

  GLuint vao_ = 0;
  GLuint corners_ = 0;
  GLuint buffer_ = 0;
  std::vector<Instance> instances_;
  std::vector<Keyed> order_;
  std::vector<System> systems_;
};

}  // namespace app
