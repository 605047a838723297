#pragma once
// Counts the heap allocations of the bench program: this file's .cpp replaces the global
// operator new and delete with counting ones, so any benchmark can measure what a stretch of
// code allocates.
//
//   const fw::bench::AllocationScope counted;
//   engine.RunFrame(1.0 / 60.0);
//   state.counters["allocations"] = counted.count();

#include <cstdint>

namespace fw::bench {

/// Allocations made through operator new since the program started.
uint64_t AllocationCount();

/// The allocations made since it was created.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  uint64_t count() const { return AllocationCount() - start_; }

 private:
  uint64_t start_;
};

}  // namespace fw::bench
