#pragma once
// The start every drawn run shares: the game's engine for the command line, its random seed,
// and the level scene loaded.

#include <memory>
#include <string>

#include "app/core/CommandLine.h"
#include "app/core/LevelEnemies.h"
#include "platform/engine.h"

namespace app {

/// The engine with `line.scene` loaded and the seed of --seed set; nullptr and why on failure.
std::unique_ptr<fw::Engine> StartLevel(const CommandLine& line, std::string* error);

/// Runs one frame of `realSeconds`; after the first, the analytics service reports ready, as a
/// real one would a moment after start. False once the engine has stopped on a fatal error.
bool RunGameFrame(fw::Engine& engine, double realSeconds);

/// One line of how the level goes: level, state, kills of all `enemies`, health, cash and game
/// time.
std::string LevelStatusLine(fw::Engine& engine, const LevelEnemies& enemies);

}  // namespace app
