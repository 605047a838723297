// The program as a user types it: exit status, and one line on stderr for each problem.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Joins args to the command as it stands, so the shell splits it into words: "help sim" arrives as
// two arguments. Only the program's own path is quoted here, so callers have to quote paths they
// put into args.
fw::test::ProgramRun Ferrowisp(const std::string& args, const std::string& folder) {
  return fw::test::RunInShell(fw::test::ShellQuoted(FERROWISP_PROGRAM) + " " + args, folder);
}

TEST(Main, EachProblemIsOneLineWithAFailingStatus) {
  fw::test::TempFolder folder;
  // A regular file where a case below asks for a data folder. The temporary stream closes at the
  // end of the statement, so the file is on disk before the program starts.
  std::ofstream(folder / "plain") << "x";
  const std::string data = fw::test::ShellQuoted(folder / "data");
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // In these cases status 1 goes with a file or folder that can not be used, and status 2 with a
  // command line that is itself wrong.
  const Case cases[] = {
      {"sim --frames 2 --scene Nope --data-dir " + data, 1, "scenes/Nope.json: can not be read"},
      {"check --assets /nonexistent", 1, "/nonexistent is not an assets folder"},
      {"sim --assets " + fw::test::ShellQuoted(folder.path()) + " --data-dir " + data, 1,
       "is not an assets folder: it has no project.json"},
      {"sim --data-dir " + fw::test::ShellQuoted(folder / "plain"), 1,
       "--data-dir: the data folder '" + (folder / "plain") + "' is not usable: it is a file"},
      {"check --frames 3", 2, "check does not take --frames"},
      {"sim --frames 3 --frames=4", 2, "--frames is given twice"},
      {"fly", 2, "unknown command \"fly\""},
  };
  for (const Case& c : cases) {
    const fw::test::ProgramRun run = Ferrowisp(c.args, folder.path());
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_THAT(run.err, StartsWith("ferrowisp: ")) << c.args;
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.args;
    // Exactly one newline: a second line fails the case, and so does a message without its line
    // end.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.args;
  }
}

TEST(Main, CheckAndHelpSucceedFromAnyFolder) {
  fw::test::TempFolder folder;
  // The folder is empty and no --assets is given, so the check has to find its assets without help
  // from the folder it was started with.
  const fw::test::ProgramRun check = Ferrowisp("check", folder.path());
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_THAT(check.out, HasSubstr("are good"));
  const fw::test::ProgramRun help = Ferrowisp("help sim", folder.path());
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_THAT(help.out, HasSubstr("usage: ferrowisp sim [options]"));
}

}  // namespace
}  // namespace app
