#pragma once
// What the last frame cost the GPU side, for the developer overlay and the benchmarks.

#include <cstddef>

namespace app {

/// Counters of one drawn frame.
struct RenderStats {
  size_t drawCalls = 0;
  size_t meshInstances = 0;
  size_t particles = 0;
  size_t uiQuads = 0;
};

}  // namespace app
