// The game's level: its load from the files to the first frame, and the headless sim's speed
// (game seconds per second of wall-clock on one core) over a whole level played by the
// autopilot.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/core/GameEngine.h"
#include "app/core/HeadlessRun.h"
#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {

app::CommandLine BenchLine() {
  app::CommandLine line;
  line.dataDir = fw::bench::kBenchDataFolder;
  return line;
}

// From the scene file to the end of the first frame, on a fresh engine each time, so no file is
// read from the asset cache.
void BM_LevelLoadToFirstFrame(benchmark::State& state) {
  fw::LogCapture quiet;
  fw::Screen::SetSize(1080, 1920);
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    std::unique_ptr<fw::Engine> engine = app::CreateGameEngine(BenchLine(), &error);
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.ResumeTiming();
    if (!engine->LoadSceneNow("PhxControl", &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine->RunFrame(1.0 / 60.0);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelLoadToFirstFrame)->Unit(benchmark::kMillisecond);

// The number after `key` in the last line of `text` that holds it.
double LastNumberAfter(const std::string& text, const std::string& key) {
  return std::stod(text.substr(text.rfind(key) + key.size()));
}

// One level of `ferrowisp sim` from a new player's save, seed 1. `xRealTime` is the figure
// sim prints (the play, from the level's first frame on); `xRealTimeWithLoad` also counts
// the start: the engine, the level's load and its ground's collider.
void BM_SimOneLevel(benchmark::State& state) {
  fw::LogCapture quiet;
  double gameSeconds = 0;
  double playSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    // A fresh folder: every run is a new player's first level.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ferrowisp-bench-sim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    app::CommandLine line = BenchLine();
    line.command = "sim";
    line.dataDir = folder.string();
    line.json = true;
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int status = app::RunHeadless(line, out, err);
    std::filesystem::remove_all(folder);
    if (status != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string text = out.str();
    gameSeconds += LastNumberAfter(text, "\"gameSeconds\":");
    playSeconds += LastNumberAfter(text, "\"wallSeconds\":");
  }
  state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["xRealTime"] = gameSeconds / playSeconds;
  state.counters["xRealTimeWithLoad"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_SimOneLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
