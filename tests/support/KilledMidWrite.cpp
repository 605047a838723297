/*
 * Forks, tightens limits in the child alone, runs the write there, and has the parent check how it
 * died.
 */
#include "tests/support/KilledMidWrite.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fw::test {

void RunKilledMidWrite(const std::function<void()>& write) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit none{0, 0};
    const rlimit tiny{16, 16};
    ::setrlimit(RLIMIT_CORE, &none);
    ::signal(SIGXFSZ, SIG_DFL);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // If this returns, the limit was never hit: the child exits 0 and the signal check below
    // fails.
    write();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "killed mid-write";
}

}  // namespace fw::test
