#pragma once
// Runs a write in a child process that dies partway through it, as a crash mid-save would: the
// file size limit's signal kills the child once it has written 16 bytes. What the write leaves
// behind is what a crash leaves.

#include <functional>

namespace fw::test {

/// Runs `write` in a child killed by the file size limit's signal; a fatal test failure unless
/// the child died that way.
void RunKilledMidWrite(const std::function<void()>& write);

}  // namespace fw::test
