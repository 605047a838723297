#pragma once
// The GLSL sources of the renderer's programs, without their version line (ShaderProgram puts
// the GL flavour's header in front).

namespace app::shaders {

/// Meshes in the light: instanced placement and colour, sun with a shadow map, sky ambient, fog.
extern const char* const kMeshVertex;
extern const char* const kLitFragment;
/// Meshes in their own colour only.
extern const char* const kUnlitFragment;
/// An animated water surface: moving ripples, sky reflection, sun glitter.
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
/// Depth only, from the sun, for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// The sky behind everything: a gradient from the horizon up, drawn over the whole screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Camera-facing particle squares, soft and round.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// Coloured world-space triangles and lines: trails, line renderers, collider wireframes.
extern const char* const kStripVertex;
extern const char* const kStripFragment;
/// UI quads: plain and rounded rectangles, discs, sprites and distance-field glyphs.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace app::shaders
