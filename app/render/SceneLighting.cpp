#include "app/render/SceneLighting.h"

namespace app {
namespace {
fw::Vector3 Rgb(const fw::Color& c) {
  return {c.r, c.g, c.b};
}
fw::Vector3 Mix(const fw::Vector3& a, const fw::Vector3& b, float t) {
  return a + (b - a) * t;
}
}  // namespace

SceneLighting SceneLighting::ForSky(const fw::Color& background) {
  SceneLighting l;
  // High afternoon sun from behind the player's left shoulder: shadows fall forward and right.
  l.towardSun = fw::Vector3(-0.45f, 0.8f, -0.4f).Normalized();
  l.sunColor = {0.86f, 0.8f, 0.7f};
  l.zenith = Rgb(background);
  l.horizon = Mix(l.zenith, {0.93f, 0.95f, 0.97f}, 0.6f);
  l.skyAmbient = Mix(l.zenith, {1.0f, 1.0f, 1.0f}, 0.4f) * 0.48f;
  l.groundAmbient = {0.2f, 0.18f, 0.17f};
  return l;
}

}  // namespace app
