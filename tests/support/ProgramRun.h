#pragma once
// Runs a program the way a user's shell would, for tests of the command line as typed.

#include <string>

namespace fw::test {

/// What a finished program left behind.
struct ProgramRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

/// Runs the shell command `command` in `folder` and collects its output and exit status.
ProgramRun RunInShell(const std::string& command, const std::string& folder);

/// `text` quoted for the shell.
std::string ShellQuoted(const std::string& text);

}  // namespace fw::test
