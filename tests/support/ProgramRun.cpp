/*
 * Builds one shell line that sends each output stream to its own temporary file, then reads both
 * files back.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/StderrRedirect.h"
#include "tests/support/TempFolder.h"

namespace fw::test {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Single quotes allow no escape inside them, so close, add an escaped quote and reopen: it's
      // becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

ProgramRun RunInShell(const std::string& command, const std::string& folder) {
  TempFolder output;
  const std::string line = "cd " + ShellQuoted(folder) + " && " + command + " >" +
                           ShellQuoted(output / "out") + " 2>" + ShellQuoted(output / "err");
  const int raw = std::system(line.c_str());
  ProgramRun run;
  // A failed launch or death by a signal leaves status at -1.
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.out = ReadFile(output / "out");
  run.err = ReadFile(output / "err");
  return run;
}

}  // namespace fw::test
