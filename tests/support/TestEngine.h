#pragma once
// An engine for one test: default settings, a private data folder, and frames stepped by hand.

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/scene.h"
#include "tests/support/TempFolder.h"

namespace fw::test {

/// Owns a temporary data folder and an engine that uses it.
class TestEngine {
 public:
  explicit TestEngine(std::string assetsFolder = {},
                      ProjectSettings settings = ProjectSettings::Defaults());

  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  Scene& scene() { return engine_->scene(); }
  const TempFolder& data() const { return data_; }

  /// Runs `frames` frames of one fixed step each.
  void Step(int frames = 1);
  /// Runs frames of `seconds` real time each until `totalSeconds` have passed.
  void Advance(double totalSeconds, double frameSeconds = 1.0 / 60.0);

 private:
  TempFolder data_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace fw::test
