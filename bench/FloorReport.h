#pragma once
// How a benchmark prints its figure against its floor: the time of one run of ours and of the
// floor (the same work done directly on Bullet), their ratio and the ratio the figure must stay
// within. The two take turns in blocks, so that a busy moment of a shared machine lands on both
// alike, and each counts only the processor time of its own work.

#include <benchmark/benchmark.h>

#include <time.h>

namespace fw::bench {

/// Seconds of processor time this thread has used: time spent waiting for the processor
/// counts for neither side.
inline double Now() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Seconds that one call of `work` takes.
template <class Work>
double Timed(Work work) {
  const double start = Now();
  work();
  return Now() - start;
}

/// Adds the columns for `oursSeconds` and `floorSeconds`, each the total of state.iterations()
/// runs: both in microseconds per run, ours over the floor, and the target for that ratio.
inline void ReportAgainstFloor(benchmark::State& state, double oursSeconds, double floorSeconds,
                               double target) {
  const auto runs = static_cast<double>(state.iterations());
  state.counters["ours_us"] = oursSeconds / runs * 1e6;
  state.counters["floor_us"] = floorSeconds / runs * 1e6;
  state.counters["x_floor"] = floorSeconds > 0 ? oursSeconds / floorSeconds : 0;
  state.counters["target_x"] = target;
}

/// The benchmark loop over `ours`, with as many runs of `floor` in blocks of `block` between;
/// each returns the seconds of its run that count (Timed gives them for a whole call).
template <class Ours, class Floor>
void RunAgainstFloor(benchmark::State& state, double target, int block, Ours ours, Floor floor) {
  double oursSeconds = 0;
  double floorSeconds = 0;
  int owed = 0;
  const auto payFloor = [&] {
    for (; owed > 0; --owed) floorSeconds += floor();
  };
  for (auto _ : state) {
    oursSeconds += ours();
    if (++owed == block) {
      state.PauseTiming();
      payFloor();
      state.ResumeTiming();
    }
  }
  payFloor();  // the loop's timing has stopped already
  ReportAgainstFloor(state, oursSeconds, floorSeconds, target);
}

}  // namespace fw::bench
