// The ./ferrowisp script a newcomer runs first: its help comes at once, from any folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// A preset that does not exist: anything that tried to build would fail.
fw::test::ProgramRun Script(const std::string& args, const std::string& folder) {
  return fw::test::RunInShell("FERROWISP_PRESET=no-such-preset " +
                                  fw::test::ShellQuoted(FERROWISP_SOURCE_DIR "/ferrowisp") + " " +
                                  args,
                              folder);
}

TEST(EntryScript, HelpNamesEveryCommandWithoutBuilding) {
  fw::test::TempFolder elsewhere;
  for (const char* args : {"--help", "-h", "help", ""}) {
    const fw::test::ProgramRun run = Script(args, elsewhere.path());
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    EXPECT_EQ(run.err, "") << args;
    for (const char* word : {"play", "shot", "test", "sim", "check", "FERROWISP_PRESET"}) {
      EXPECT_THAT(run.out, HasSubstr(word)) << args;
    }
  }
}

TEST(EntryScript, AnUnknownPresetIsNamedBeforeAnyBuild) {
  fw::test::TempFolder elsewhere;
  const fw::test::ProgramRun run = Script("check", elsewhere.path());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "ferrowisp: FERROWISP_PRESET=no-such-preset is not a preset (default debug asan "
            "clang)\n");
}

}  // namespace
}  // namespace app
