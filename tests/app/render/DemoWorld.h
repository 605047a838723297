#pragma once
// A small world built in code for the renderer's tests: hilly terrain over water, a hovercraft
// with a fan, a squad of soldiers, a tank with a cash label, smoke, a line, and a screen canvas
// with the level label and a coin counter.

#include <memory>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace app::test {

/// Builds the world into `scene`; `soldiers` copies of the soldier mesh stand on a spiral.
void BuildDemoWorld(fw::Scene& scene, int soldiers);

/// A terrain grid of `cells` x `cells` over `size` units, hills above the water at y = 0.
std::shared_ptr<fw::Mesh> MakeTerrain(int cells, float size);

}  // namespace app::test
