/*
 * Wires an engine to its temporary data folder and turns step requests into frame counts.
 */
#include "tests/support/TestEngine.h"

#include <cmath>

namespace fw::test {

TestEngine::TestEngine(std::string assetsFolder, ProjectSettings settings) {
  EngineOptions options;
  options.settings = std::move(settings);
  options.assetsFolder = std::move(assetsFolder);
  // data_ is declared before engine_, so the folder exists by now and outlives the engine.
  options.dataFolder = data_.path();
  engine_ = std::make_unique<Engine>(std::move(options));
}

void TestEngine::Step(int frames) {
  engine_->RunFrames(frames, engine_->clock().fixedDeltaTime());
}

void TestEngine::Advance(double totalSeconds, double frameSeconds) {
  // Rounds because the division can fall just short: 0.3 / 0.1 is slightly under 3, and truncating
  // would lose a frame.
  const int frames = static_cast<int>(std::lround(totalSeconds / frameSeconds));
  engine_->RunFrames(frames, frameSeconds);
}

}  // namespace fw::test
