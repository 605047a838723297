/*
 * Renders the world in a fixed order: gather and upload, shadow map, sky, solid batches,
 * see-through things, then collider lines. Draw first has the mesh, strip and particle helpers
 * fill their buffers, and the later passes only read the batches these hold. The shadow pass must
 * come before the mesh passes, which sample its map and use its light matrix. Init must have
 * succeeded before a frame with a camera is drawn, since it creates the helpers. GL state is
 * shared by the passes, so each one that changes blending or depth writes puts them back.
 */
#include "app/render/SceneRenderer.h"

#include <algorithm>

#include "app/render/DriverAllocations.h"
#include "app/render/SceneLighting.h"
#include "app/render/Shaders.h"
#include "app/render/ViewSetup.h"

namespace app {
namespace {

// Shadows cover the view up to this far; beyond it fog takes over.
constexpr float kShadowDistance = 90.0f;
// Must agree with the 1 given to the shadow map sampler in UseMeshProgram; unit 0 belongs to the
// material texture.
constexpr GLenum kShadowUnit = GL_TEXTURE1;
const fw::Color kColliderColor{0.3f, 1.0f, 0.4f, 1.0f};
const fw::Color kTriggerColor{1.0f, 0.8f, 0.2f, 1.0f};

}  // namespace

void SceneRenderer::MeshUniforms::Find(const ShaderProgram& p) {
  viewProjection = p.Location("uViewProjection");
  lightViewProjection = p.Location("uLightViewProjection");
  lightDir = p.Location("uLightDir");
  sunColor = p.Location("uSunColor");
  skyAmbient = p.Location("uSkyAmbient");
  groundAmbient = p.Location("uGroundAmbient");
  fogColor = p.Location("uFogColor");
  fogRange = p.Location("uFogRange");
  cameraPos = p.Location("uCameraPos");
  shadowMap = p.Location("uShadowMap");
  shadowTexel = p.Location("uShadowTexel");
  time = p.Location("uTime");
  albedo = p.Location("uAlbedo");
  textured = p.Location("uTextured");
}

// The three mesh programs sit at the index of their MeshProgram value (lit 0, unlit 1, water 2),
// so a new enum value needs a slot here and in both arrays. The && chain stops at the first
// failure, leaving that program's message in `error` and the helpers unmade.
bool SceneRenderer::Init(std::string* error) {
  const bool built =
      meshPrograms_[0].Build("lit", shaders::kMeshVertex, shaders::kLitFragment, error) &&
      meshPrograms_[1].Build("unlit", shaders::kMeshVertex, shaders::kUnlitFragment, error) &&
      meshPrograms_[2].Build("water", shaders::kWaterVertex, shaders::kWaterFragment, error) &&
      shadowProgram_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) &&
      skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) &&
      particleProgram_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment,
                             error) &&
      stripProgram_.Build("strip", shaders::kStripVertex, shaders::kStripFragment, error);
  if (!built) return false;
  for (int i = 0; i < 3; ++i) meshUniforms_[i].Find(meshPrograms_[i]);
  shadow_ = std::make_unique<ShadowMap>();
  meshes_ = std::make_unique<MeshPass>();
  strips_ = std::make_unique<StripBatch>();
  particles_ = std::make_unique<ParticleBatch>();
  gl::GenVertexArrays(1, &emptyVao_);
  return true;
}

void SceneRenderer::Draw(const fw::RenderFrame& frame, const std::vector<fw::DebugShape>* colliders,
                         float seconds, int width, int height, RenderStats& stats) {
  // Comes before Prepare collects raw GpuMesh pointers, so that no mesh is freed while this
  // frame's batches refer to it. Standing above the camera test, it also runs in frames that draw
  // no world.
  cache_.Sweep();
  if (!frame.view) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(kNoCameraColor.r, kNoCameraColor.g, kNoCameraColor.b, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const ViewSetup view = ViewSetup::Of(*frame.view);
  const SceneLighting light = SceneLighting::ForSky(frame.view->background);

  meshes_->Prepare(frame.meshes, view, cache_, textures_);
  strips_->Clear();
  for (const auto& t : frame.trails) {
    strips_->AddRibbon(t.points, t.tailWidth, t.headWidth, t.tailColor, t.headColor, false, view);
  }
  for (const auto& l : frame.lines) {
    strips_->AddRibbon(l.points, l.startWidth, l.endWidth, l.startColor, l.endColor, l.loop, view);
  }
  if (colliders) {
    for (const fw::DebugShape& s : *colliders) {
      strips_->AddWireframe(s, s.trigger ? kTriggerColor : kColliderColor);
    }
  }
  strips_->Upload();
  particles_->Prepare(frame.particles, view);
  stats.meshInstances = meshes_->instanceCount();
  stats.particles = particles_->particleCount();

  // Sets the whole state afresh, because the collider pass at the end leaves depth testing off.
  // Depth writes have to be on for the clears too, as GL applies the depth mask to them.
  gl::FrontFace(GL_CW);  // front faces wind clockwise (see fw::Mesh)
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::DepthMask(GL_TRUE);
  // The covered range ends at the nearer of 90 and the far plane: a far plane of 60 gives 60, one
  // of 500 gives 90.
  shadow_->Fit(view.cameraToWorld, view.fovY, view.aspect, view.nearZ,
               std::min(kShadowDistance, view.farZ), light.towardSun);
  DrawShadows(stats);

  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, width, height);
  gl::ClearColor(light.horizon.x, light.horizon.y, light.horizon.z, 1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawSky(view, light, stats);
  shadow_->BindTexture(kShadowUnit);
  // No program index is -1, so the first batch always sets up its program and uniforms, whatever
  // the sky pass left in use.
  int bound = -1;
  GLuint texture = 0;
  for (const MeshPass::Batch& batch : meshes_->opaque()) {
    UseBatchProgram(batch, bound, texture, view, light, seconds);
    meshes_->Draw(batch);
    ++stats.drawCalls;
  }
  DrawSeeThrough(view, light, seconds, stats);
  if (colliders && strips_->hasLines()) {
    // Without the depth test the wireframes show through walls.
    gl::Disable(GL_DEPTH_TEST);
    stripProgram_.Use();
    stripProgram_.Set(stripProgram_.Location("uViewProjection"), view.viewProjection);
    strips_->DrawLines();
    ++stats.drawCalls;
  }
  gl::BindVertexArray(0);
}

// Draws the solid batches once more from the sun, reusing the instances already uploaded.
// See-through meshes are not in opaque() and so cast no shadow.
void SceneRenderer::DrawShadows(RenderStats& stats) {
  shadow_->BeginPass();
  shadowProgram_.Use();
  shadowProgram_.Set(shadowProgram_.Location("uLightViewProjection"),
                     shadow_->lightViewProjection());
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
  // surfaces do not shadow themselves in speckles. Larger values would detach shadows from their
  // casters.
  gl::PolygonOffset(1.5f, 2.0f);
  for (const MeshPass::Batch& batch : meshes_->opaque()) {
    if (batch.program == MeshProgram::kWater) continue;  // water takes shadows, casts none
    meshes_->Draw(batch);
    ++stats.drawCalls;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
}

// Fills the background with a single triangle of three vertices and no vertex buffer; the empty
// vertex array is bound because core GL refuses to draw without one. Depth is neither tested nor
// written, so whatever is drawn afterwards covers the sky.
void SceneRenderer::DrawSky(const ViewSetup& view, const SceneLighting& light, RenderStats& stats) {
  const DriverAllocations unchecked;
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_DEPTH_TEST);
  skyProgram_.Use();
  skyProgram_.Set(skyProgram_.Location("uInverseViewProjection"), view.viewProjection.Inverse());
  skyProgram_.Set(skyProgram_.Location("uZenith"), light.zenith);
  skyProgram_.Set(skyProgram_.Location("uHorizon"), light.horizon);
  skyProgram_.Set(skyProgram_.Location("uLightDir"), light.towardSun);
  skyProgram_.Set(skyProgram_.Location("uSunColor"), light.sunColor);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_TRUE);
}

void SceneRenderer::UseMeshProgram(MeshProgram program, const ViewSetup& view,
                                   const SceneLighting& light, float seconds) {
  const auto index = static_cast<size_t>(program);
  const ShaderProgram& p = meshPrograms_[index];
  const MeshUniforms& u = meshUniforms_[index];
  p.Use();
  p.Set(u.viewProjection, view.viewProjection);
  p.Set(u.lightViewProjection, shadow_->lightViewProjection());
  p.Set(u.lightDir, light.towardSun);
  p.Set(u.sunColor, light.sunColor);
  p.Set(u.skyAmbient, light.skyAmbient);
  p.Set(u.groundAmbient, light.groundAmbient);
  p.Set(u.fogColor, light.horizon);
  // Fog starts at 30% of its end, which is the far plane but at most 420: a far plane of 1000
  // gives 126 to 420, one of 100 gives 30 to 100. It fades to the horizon colour, also used to
  // clear the frame.
  const float fogEnd = std::min(view.farZ, 420.0f);
  p.Set(u.fogRange, fw::Vector2(fogEnd * 0.3f, fogEnd));
  p.Set(u.cameraPos, view.position);
  p.Set(u.shadowMap, 1);
  p.Set(u.shadowTexel, fw::Vector2(1.0f / ShadowMap::kSize, 1.0f / ShadowMap::kSize));
  p.Set(u.time, seconds);
  p.Set(u.albedo, 0);
}

// `boundProgram` and `boundTexture` are the caller's record of what is in use and carry over from
// batch to batch. They hold for one run of draws; a caller that switches program by itself must
// change `boundProgram`, or the next mesh would draw with the wrong one.
void SceneRenderer::UseBatchProgram(const MeshPass::Batch& batch, int& boundProgram,
                                    GLuint& boundTexture, const ViewSetup& view,
                                    const SceneLighting& light, float seconds) {
  const auto index = static_cast<size_t>(batch.program);
  if (boundProgram != static_cast<int>(index)) {
    UseMeshProgram(batch.program, view, light, seconds);
    boundProgram = static_cast<int>(index);
    // The textured flag is stored per program, so a switch starts again from "no texture". Going
    // from lit with texture 7 to unlit with texture 7, the reset to 0 makes the test below fire
    // and set the flag in the unlit program too.
    boundTexture = 0;
    meshPrograms_[index].Set(meshUniforms_[index].textured, 0.0f);
  }
  if (boundTexture != batch.texture) {
    // A bind goes to the active unit, so unit 0 is chosen first to leave the shadow map on unit 1
    // alone.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, batch.texture);
    meshPrograms_[index].Set(meshUniforms_[index].textured, batch.texture != 0 ? 1.0f : 0.0f);
    boundTexture = batch.texture;
  }
}

// Merges mesh batches, ribbons and particle systems into one list of depth, kind and index, sorts
// it and draws it farthest first. An index points into the vector of its kind, which must stay
// unchanged until the loop ends.
void SceneRenderer::DrawSeeThrough(const ViewSetup& view, const SceneLighting& light, float seconds,
                                   RenderStats& stats) {
  transparent_.clear();
  const auto& meshBatches = meshes_->transparent();
  for (size_t i = 0; i < meshBatches.size(); ++i) {
    transparent_.push_back({meshBatches[i].depth, Transparent::Kind::kMesh, i});
  }
  const auto& ribbons = strips_->ribbons();
  for (size_t i = 0; i < ribbons.size(); ++i) {
    transparent_.push_back({ribbons[i].depth, Transparent::Kind::kRibbon, i});
  }
  const auto& systems = particles_->systems();
  for (size_t i = 0; i < systems.size(); ++i) {
    transparent_.push_back({systems[i].depth, Transparent::Kind::kParticles, i});
  }
  if (transparent_.empty()) return;
  // Things at equal depth keep the order they were added in: meshes, ribbons, particles. An
  // unstable sort could swap them between frames and flicker.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });

  gl::Enable(GL_BLEND);
  // Alpha has its own factors so an opaque target stays opaque: blending alpha 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested, so solid things hide what lies behind them, but not written, so
  // see-through things do not cut holes in each other.
  gl::DepthMask(GL_FALSE);
  // Which program is in use: a mesh program's index, or one of these.
  constexpr int kStrips = 10, kParticles = 11;
  // 10 and 11 lie outside the mesh indices 0 to 2, so a mesh that follows a ribbon or particles
  // sets up its program and texture again.
  int bound = -1;
  GLuint texture = 0;
  for (const Transparent& t : transparent_) {
    switch (t.kind) {
      case Transparent::Kind::kMesh: {
        const MeshPass::Batch& batch = meshBatches[t.index];
        UseBatchProgram(batch, bound, texture, view, light, seconds);
        meshes_->Draw(batch);
        break;
      }
      case Transparent::Kind::kRibbon:
        if (bound != kStrips) {
          stripProgram_.Use();
          stripProgram_.Set(stripProgram_.Location("uViewProjection"), view.viewProjection);
          bound = kStrips;
        }
        strips_->DrawRibbon(ribbons[t.index]);
        break;
      case Transparent::Kind::kParticles:
        if (bound != kParticles) {
          particleProgram_.Use();
          particleProgram_.Set(particleProgram_.Location("uViewProjection"), view.viewProjection);
          // The camera's right and up axes let the shader turn the squares towards the viewer.
          particleProgram_.Set(particleProgram_.Location("uCameraRight"), view.right);
          particleProgram_.Set(particleProgram_.Location("uCameraUp"), view.up);
          bound = kParticles;
        }
        particles_->Draw(systems[t.index]);
        break;
    }
    ++stats.drawCalls;
  }
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
}

}  // namespace app
