/*
 * Default engine options, with the data folder redirected for benchmarks.
 */
#include "bench/BenchOptions.h"

namespace fw::bench {

EngineOptions BenchOptions() {
  EngineOptions options;
  options.dataFolder = kBenchDataFolder;
  return options;
}

}  // namespace fw::bench
