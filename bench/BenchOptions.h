#pragma once
// What every benchmark's engine starts from.

#include "platform/engine.h"

namespace fw::bench {

/// The folder benchmarks keep their data in, out of the player's.
inline constexpr const char* kBenchDataFolder = "/tmp/ferrowisp-bench";

/// The engine options of every benchmark: a private data folder, nothing on disk.
EngineOptions BenchOptions();

}  // namespace fw::bench
