#pragma once
// The light of every scene: one sun and a sky whose colours come from the camera's background.

#include "platform/math.h"

namespace app {

/// Sun direction and the colours derived from the sky.
struct SceneLighting {
  fw::Vector3 towardSun;
  fw::Vector3 sunColor;
  fw::Vector3 zenith;
  fw::Vector3 horizon;
  fw::Vector3 skyAmbient;
  fw::Vector3 groundAmbient;

  /// The lighting under a sky of `background` (the camera's clear colour at the zenith).
  static SceneLighting ForSky(const fw::Color& background);
};

}  // namespace app
