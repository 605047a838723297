/*
 * Flattens a scene into a RenderFrame in one walk: the camera's view is taken first, then each
 * listed component goes by its dynamic type to a helper that appends an item, or nothing when
 * there is nothing to draw. Meshes, trails and lines are cleared and appended anew. Particle lists
 * are instead overwritten in place, with a running count passed through the walk and the surplus
 * trimmed after it.
 */
#include "platform/render/RenderModel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Scene.h"

namespace fw {

namespace {

void AddMesh(const MeshRenderer& renderer, RenderFrame& frame) {
  std::shared_ptr<Mesh> mesh = renderer.mesh();
  if (!mesh) return;
  // The item shares ownership of the mesh, while the material stays a plain pointer into the
  // renderer.
  frame.meshes.push_back({std::move(mesh), renderer.node().localToWorldMatrix(), renderer.color(),
                          renderer.renderedMaterial()});
}

void AddTrail(const TrailRenderer& trail, RenderFrame& frame) {
  std::vector<Vector3> points = trail.Positions();
  // A ribbon needs two points: one recorded point plus the head is enough while emitting, but a
  // trail that no longer emits needs two recorded ones.
  if (points.size() < 2) return;
  const Color tint = trail.color();
  frame.trails.push_back({std::move(points), trail.startWidth, trail.endWidth,
                          trail.startColor * tint, trail.endColor * tint,
                          trail.renderedMaterial()});
}

void AddLine(const LineRenderer& line, RenderFrame& frame) {
  if (line.positionCount() < 2) return;
  const Color tint = line.color();
  frame.lines.push_back({line.WorldPositions(), line.startWidth, line.endWidth,
                         line.startColor * tint, line.endColor * tint, line.loop,
                         line.renderedMaterial()});
}

void AddParticles(const ParticleSystem& system, RenderFrame& frame, size_t& lists) {
  if (system.particleCount() == 0) return;
  const bool local = system.simulationSpace == ParticleSimulationSpace::kLocal;
  const Node& node = system.node();
  const Matrix4x4& toWorld = node.localToWorldMatrix();
  // Local particles grow with their emitter, as a scaled effect expects.
  const Vector3 scale = node.lossyScale();
  // A sprite has a single size, so the largest axis decides: with scale (1, -3, 2) a particle of
  // size 0.5 is drawn at 1.5. World-space particles keep their own size.
  const float sizeScale =
      local ? std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) : 1.0f;
  // Lists left from the last frame keep their storage, so steady effects allocate nothing.
  if (lists == frame.particles.size()) frame.particles.emplace_back();
  // The count moves on only for a system with live particles, so the filled lists stay contiguous
  // from index 0.
  RenderFrame::Particles& out = frame.particles[lists++];
  out.sprites.clear();
  out.sprites.reserve(system.particleCount());
  for (const Particle& p : system.particles()) {
    out.sprites.push_back(
        {local ? toWorld.MultiplyPoint3x4(p.position) : p.position, p.size * sizeScale, p.color});
  }
}

}  // namespace

RenderFrame RenderModel::Collect(const Scene& scene) {
  RenderFrame frame;
  Collect(scene, frame);
  return frame;
}

void RenderModel::Collect(const Scene& scene, RenderFrame& frame) {
  // The particle lists are left out of this reset because clearing them would free the sprite
  // storage that AddParticles reuses.
  frame.view.reset();
  frame.meshes.clear();
  frame.trails.clear();
  frame.lines.clear();
  size_t particleLists = 0;
  if (const Camera* camera = Camera::MainIn(scene)) {
    frame.view = RenderFrame::View{camera->worldToCameraMatrix(), camera->projectionMatrix(),
                                   camera->node().position(), camera->backgroundColor};
  }
  // The renderers and particle systems list themselves while enabled, in scene order.
  scene.Registry<RenderModel>().ForEach([&](const Component& c) {
    if (!c.isActiveAndEnabled()) return;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
      AddMesh(*mesh, frame);
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&c)) {
      AddTrail(*trail, frame);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&c)) {
      AddLine(*line, frame);
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&c)) {
      AddParticles(*system, frame, particleLists);
    }
  });
  // Drops lists this frame did not fill: after five last frame and three now, the last two would
  // otherwise still show old sprites.
  frame.particles.resize(particleLists);
}

}  // namespace fw
