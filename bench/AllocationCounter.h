#pragma once
// Counts the calls of the global operator new in the benchmark program, so that a benchmark
// can say how many heap allocations one step or one frame makes.

#include <cstddef>

namespace bench {

/// Calls of operator new (every form) since the program started or the last reset.
size_t AllocationCount();
/// Starts counting from zero.
void ResetAllocationCount();

}  // namespace bench
