/*
 * Supplies the renderer's GLSL as constant strings, used as vertex and fragment pairs. Macros hold
 * the text that several shaders share; as adjacent literals they join the raw strings at compile
 * time, so changing FW_LIGHTING_GLSL changes the lit, unlit and water shaders together. Data runs
 * from vertex attributes through the v-prefixed varyings to fragColor. Attribute locations must
 * agree with the vertex arrays, and uniform names with the names callers look up. No source may
 * carry its own version line, because GLSL wants that line first and a header is put in front.
 */
#include "app/render/Shaders.h"

namespace app::shaders {

// The lighting every lit surface shares: sky and ground ambient, a wrapped sun term for soft
// shading, the sun's shadow filtered over four taps, and fog toward the horizon colour.
#define FW_LIGHTING_GLSL                                                                    \
  "uniform vec3 uLightDir;\n"                                                               \
  "uniform vec3 uSunColor;\n"                                                               \
  "uniform vec3 uSkyAmbient;\n"                                                             \
  "uniform vec3 uGroundAmbient;\n"                                                          \
  "uniform vec3 uFogColor;\n"                                                               \
  "uniform vec2 uFogRange;\n"                                                               \
  "uniform vec3 uCameraPos;\n"                                                              \
  "uniform sampler2DShadow uShadowMap;\n"                                                   \
  "uniform vec2 uShadowTexel;\n"                                                            \
  "float Shadow(vec4 lightClip, float slope) {\n"                                           \
  "  vec3 p = lightClip.xyz / lightClip.w * 0.5 + 0.5;\n"                                   \
  "  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;\n" \
  "  float bias = 0.0015 + 0.004 * slope;\n"                                                \
  "  // Four filtered taps: each compares 2 x 2 texels, so the edge is soft and cheap.\n"   \
  "  vec2 o = uShadowTexel * 0.75;\n"                                                       \
  "  float lit = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z - bias))\n"          \
  "            + texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z - bias))\n"           \
  "            + texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z - bias))\n"           \
  "            + texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z - bias));\n"           \
  "  return lit * 0.25;\n"                                                                  \
  "}\n"                                                                                     \
  "vec3 Ambient(vec3 n) {\n"                                                                \
  "  return mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);\n"                           \
  "}\n"                                                                                     \
  "vec3 Fog(vec3 color, vec3 world) {\n"                                                    \
  "  float d = distance(world, uCameraPos);\n"                                              \
  "  float f = clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);\n"         \
  "  return mix(color, uFogColor, f * f);\n"                                                \
  "}\n"

// What an instanced mesh draw feeds each vertex: the mesh's own attributes, then the
// instance's model matrix, normal matrix and colour.
#define FW_INSTANCED_MESH_GLSL                \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec3 aNormal;\n"   \
  "layout(location = 2) in vec2 aUv;\n"       \
  "layout(location = 3) in vec4 aModel0;\n"   \
  "layout(location = 4) in vec4 aModel1;\n"   \
  "layout(location = 5) in vec4 aModel2;\n"   \
  "layout(location = 6) in vec4 aModel3;\n"   \
  "layout(location = 7) in vec3 aNormal0;\n"  \
  "layout(location = 8) in vec3 aNormal1;\n"  \
  "layout(location = 9) in vec3 aNormal2;\n"  \
  "layout(location = 10) in vec4 aColor;\n"   \
  "uniform mat4 uViewProjection;\n"           \
  "uniform mat4 uLightViewProjection;\n"

// Each aModel vector is one column of the instance's model matrix. Normals go through their own
// matrix and leave here at whatever length results; kLitFragment normalizes them after
// interpolation. The outputs pair with the inputs of both kLitFragment and kUnlitFragment, so a
// changed name or type has to change in all three. vLightClip is left undivided, since Shadow()
// does the division by w.
const char* const kMeshVertex = FW_INSTANCED_MESH_GLSL R"(
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightClip;
out vec2 vUv;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vLightClip = uLightViewProjection * world;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// A material's texture, in mesh coordinates (v = 0 at the image's bottom); white without one.
#define FW_ALBEDO_GLSL                                   \
  "uniform sampler2D uAlbedo;\n"                         \
  "uniform float uTextured;\n"                           \
  "vec4 Albedo(vec2 uv) {\n"                             \
  "  if (uTextured < 0.5) return vec4(1.0);\n"           \
  "  return texture(uAlbedo, vec2(uv.x, 1.0 - uv.y));\n" \
  "}\n"

// Expects uLightDir as a unit vector pointing toward the sun. Back faces flip the normal, so a
// two-sided surface is lit by the side being seen. The wrap gives diffuse 1 at facing 1, 0.2 at
// facing 0 and 0 from facing -0.25 down. Shadow() gets 1 - facing as slope, so its bias grows from
// 0.0015 to 0.0055 at grazing light, against self-shadowing; points outside the map count as lit.
// Shadow dims the sun's diffuse and specular but not ambient or rim, and fog comes last so that
// highlights fade with distance too.
const char* const kLitFragment = FW_LIGHTING_GLSL FW_ALBEDO_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightClip;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float facing = dot(n, uLightDir);
  // Wrapped diffuse: the terminator is soft and the shadowed side keeps some shape.
  float diffuse = clamp((facing + 0.25) / 1.25, 0.0, 1.0);
  float shadow = Shadow(vLightClip, 1.0 - clamp(facing, 0.0, 1.0));
  vec3 view = normalize(uCameraPos - vWorld);
  float rim = pow(1.0 - clamp(dot(n, view), 0.0, 1.0), 3.0) * 0.12;
  vec3 h = normalize(view + uLightDir);
  float specular = pow(clamp(dot(n, h), 0.0, 1.0), 32.0) * 0.18 * shadow;
  vec4 albedo = vColor * Albedo(vUv);
  vec3 light = Ambient(n) + uSunColor * diffuse * shadow;
  vec3 color = albedo.rgb * light + uSunColor * specular + uSkyAmbient * rim;
  fragColor = vec4(Fog(color, vWorld), albedo.a);
}
)";

// Takes neither sun nor shadow but still fogs, so these meshes fade with the lit ones. Fog()
// squares its ramp to keep near things clear: with uFogRange (20, 120), a point 70 away has f =
// 0.5 and takes 25% fog colour. The two ends of the range must differ, as their difference is a
// divisor.
const char* const kUnlitFragment = FW_LIGHTING_GLSL FW_ALBEDO_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightClip;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 albedo = vColor * Albedo(vUv);
  fragColor = vec4(Fog(albedo.rgb, vWorld), albedo.a);
}
)";

// The swell is added after the model matrix and depends on world x and z, so neighbouring
// instances that share an edge move together there. It shifts height by at most 0.06 and leaves
// the normal alone; the visible ripples come from kWaterFragment. vWorld and vLightClip are taken
// after the shift, so fog and shadow follow the moved surface. uTime is one uniform shared with
// the fragment stage, and a single Set feeds both.
const char* const kWaterVertex = FW_INSTANCED_MESH_GLSL R"(
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightClip;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // A gentle swell where the surface has vertices to carry it.
  world.y += 0.06 * sin(world.x * 0.35 + uTime * 1.1) * cos(world.z * 0.3 + uTime * 0.8);
  vWorld = world.xyz;
  vNormal = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  vColor = aColor;
  vLightClip = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* const kWaterFragment = FW_LIGHTING_GLSL R"(
uniform float uTime;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightClip;
layout(location = 0) out vec4 fragColor;
vec2 Ripple(vec2 p, vec2 dir, float freq, float speed) {
  float phase = dot(p, dir) * freq + uTime * speed;
  return dir * cos(phase) * freq;
}
void main() {
  vec2 p = vWorld.xz;
  vec2 slope = Ripple(p, vec2(0.8, 0.6), 0.9, 1.7) * 0.05
             + Ripple(p, vec2(-0.5, 0.87), 1.7, 2.3) * 0.03
             + Ripple(p, vec2(0.2, -0.98), 3.1, 3.1) * 0.015
             + Ripple(p, vec2(-0.9, -0.3), 5.3, 4.2) * 0.008;
  vec3 n = normalize(vNormal + vec3(-slope.x, 0.0, -slope.y));
  vec3 view = normalize(uCameraPos - vWorld);
  float fresnel = 0.08 + 0.92 * pow(1.0 - clamp(dot(n, view), 0.0, 1.0), 4.0);
  float shadow = Shadow(vLightClip, 0.0);
  vec3 deep = vColor.rgb * (Ambient(n) + uSunColor * 0.6 * shadow);
  vec3 color = mix(deep, uFogColor, fresnel * 0.6);
  // Crests catch a little more light than troughs, so the ripples read from above too.
  color += vec3(0.05, 0.07, 0.08) * clamp(dot(slope, vec2(0.7, 0.7)) * 6.0, -1.0, 1.0) * shadow;
  vec3 h = normalize(view + uLightDir);
  color += uSunColor * pow(clamp(dot(n, h), 0.0, 1.0), 180.0) * 1.4 * shadow;
  float alpha = mix(vColor.a, 1.0, fresnel * 0.5);
  fragColor = vec4(Fog(color, vWorld), alpha);
}
)";

// Uses the same locations for position and model columns as FW_INSTANCED_MESH_GLSL, so the same
// instanced vertex arrays can feed it. The matrix must be the one the lit pass gets as
// uLightViewProjection, or lookups land on the wrong texels. No bias is added here; Shadow()
// applies it when reading.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  gl_Position = uLightViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Depth is written without any shader output, but a GL ES program still needs a fragment stage to
// link.
const char* const kShadowFragment = R"(
void main() {}
)";

// Needs no attributes: vertex ids 0, 1 and 2 give corners (-1,-1), (3,-1) and (-1,3), whose
// triangle contains the whole clip square. Each corner is unprojected at the near and far planes,
// and their difference is the view ray. Depth ends up exactly 1, so against a buffer cleared to 1
// the depth test must accept equality, as GL_LEQUAL does.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  // One triangle that covers the screen.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Directions below the horizon clamp to plain uHorizon. The 0.6 power makes the zenith colour
// arrive early: at up = 0.1 it already has about 25%. The power of 400 draws the tight sun disc
// and the power of 12 its wide glow; clamping first matters because pow of a negative base is
// undefined.
const char* const kSkyFragment = R"(
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uLightDir;
uniform vec3 uSunColor;
in vec3 vDirection;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
  float sun = clamp(dot(d, uLightDir), 0.0, 1.0);
  color += uSunColor * (pow(sun, 400.0) * 0.8 + pow(sun, 12.0) * 0.12);
  fragColor = vec4(color, 1.0);
}
)";

// Corners are expected at plus or minus 1, so the 0.5 makes aCentreSize.w the full width: size 2
// puts the edges 1 unit from the centre. uCameraRight and uCameraUp must be unit vectors in world
// space.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreSize.w * 0.5;
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Opacity is full out to radius 0.55, half at 0.775 and zero from 1. The square's corners lie
// beyond that and are discarded, so they neither blend nor write depth.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = 1.0 - smoothstep(0.55, 1.0, r);
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Positions arrive already in world space, hence no model matrix. The two locations match the
// attributes StripBatch sets up.
const char* const kStripVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kStripFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// All vertices of a quad must carry the same aShape, because it is interpolated and the fragment
// shader branches on it. For glyphs, y is how far the outline reaches below the 0.5 contour of the
// distance field, z its grey level and w its opacity. For rectangles, a half size of (50, 20) with
// radius 8 at offset (50, 0) gives q = (8, -12) and d = 0, which is the edge, drawn at half alpha.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// aShape.x picks the kind of quad: 0 a rounded rectangle, 1 a glyph, 2 a sprite (UiVertex).
const char* const kUiFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
layout(location = 0) out vec4 fragColor;
void main() {
  float kind = vShape.x;
  if (kind < 0.5) {
    // Rounded rectangle: uv is the offset from the centre, shape.yz the half size, w the radius.
    vec2 q = abs(vUv) - vShape.yz + vShape.w;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.w;
    float aa = max(fwidth(d), 1e-4);
    float a = clamp(0.5 - d / aa, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * a);
  } else if (kind < 1.5) {
    // Distance-field glyph, with a dark edge under light text so it reads on any background.
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-4);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = smoothstep(0.5 - vShape.y - w, 0.5 - vShape.y + w, d);
    vec4 outline = vec4(vShape.zzz, vShape.w);
    vec4 color = mix(vec4(outline.rgb, outline.a * edge), vec4(vColor.rgb, 1.0), fill);
    fragColor = vec4(color.rgb, color.a * vColor.a);
  } else {
    fragColor = texture(uTexture, vUv) * vColor;
  }
}
)";

}  // namespace app::shaders
