#pragma once
// Draws a frame's world from its main camera: the sky, the sun's shadow map, solid meshes lit
// and instanced, water, then everything see-through (transparent meshes, trails and lines,
// particles) sorted back to front, and on request the colliders as wireframes.

#include <memory>
#include <string>
#include <vector>

#include "app/render/MeshCache.h"
#include "app/render/MeshPass.h"
#include "app/render/ParticleBatch.h"
#include "app/render/RenderStats.h"
#include "app/render/ShaderProgram.h"
#include "app/render/ShadowMap.h"
#include "app/render/StripBatch.h"
#include "app/render/TextureCache.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace app {

struct ViewSetup;
struct SceneLighting;

/// The world part of a frame.
class SceneRenderer {
 public:
  /// The clear colour of a frame without a camera.
  static constexpr fw::Color kNoCameraColor{0.1f, 0.12f, 0.16f, 1.0f};

  /// Material textures come from `textureFolder`.
  explicit SceneRenderer(std::string textureFolder)
      : textures_({std::move(textureFolder), "", true}) {}
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Builds the programs and buffers; false and the compiler's message on failure.
  bool Init(std::string* error);
  /// Draws `frame` into the bound framebuffer of `width` x `height` pixels at game time
  /// `seconds`; `colliders` (may be null) are drawn as wireframes on top.
  void Draw(const fw::RenderFrame& frame, const std::vector<fw::DebugShape>* colliders,
            float seconds, int width, int height, RenderStats& stats);

 private:
  // Uniform locations of a mesh program.
  struct MeshUniforms {
    GLint viewProjection, lightViewProjection, lightDir, sunColor, skyAmbient, groundAmbient,
        fogColor, fogRange, cameraPos, shadowMap, shadowTexel, time, albedo, textured;
    void Find(const ShaderProgram& program);
  };
  struct Transparent {
    float depth;
    enum class Kind { kMesh, kRibbon, kParticles } kind;
    size_t index;
  };

  void DrawShadows(RenderStats& stats);
  void DrawSky(const ViewSetup& view, const SceneLighting& light, RenderStats& stats);
  void UseMeshProgram(MeshProgram program, const ViewSetup& view, const SceneLighting& light,
                      float seconds);
  // Switches program and texture only where the batch needs other ones than the bound.
  void UseBatchProgram(const MeshPass::Batch& batch, int& boundProgram, GLuint& boundTexture,
                       const ViewSetup& view, const SceneLighting& light, float seconds);
  void DrawSeeThrough(const ViewSetup& view, const SceneLighting& light, float seconds,
                      RenderStats& stats);

  ShaderProgram meshPrograms_[3];
  MeshUniforms meshUniforms_[3] = {};
  ShaderProgram shadowProgram_;
  ShaderProgram skyProgram_;
  ShaderProgram particleProgram_;
  ShaderProgram stripProgram_;
  std::unique_ptr<ShadowMap> shadow_;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<StripBatch> strips_;
  std::unique_ptr<ParticleBatch> particles_;
  MeshCache cache_;
  TextureCache textures_;
  GLuint emptyVao_ = 0;
  std::vector<Transparent> transparent_;
};

}  // namespace app
