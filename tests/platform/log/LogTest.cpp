/*
 * Checks the text that log calls write to stderr and, once SetLogFile has opened one, to a log
 * file as well. The chosen file outlives the call that set it, so tests that set one also switch
 * it off before they read it back.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/StderrRedirect.h"
#include "tests/support/TempFolder.h"

namespace fw {
namespace {

using test::ReadFile;
using test::StderrRedirect;

TEST(Log, PrintsPlainLinesAndPrefixesProblems) {
  test::TempFolder folder;
  StderrRedirect redirect(folder / "stderr.txt");
  Log("PHYSICS: 3 bodies");
  LogWarning("slow frame");
  LogError("no scene");
  EXPECT_EQ(redirect.Restore(), "PHYSICS: 3 bodies\nwarning: slow frame\nerror: no scene\n");
}

TEST(Log, LogFileAppendsPrefixedLines) {
  test::TempFolder folder;
  const std::string path = folder / "game.log";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // log opens the file. Truncating instead of appending would lose it.
  std::ofstream(path) << "earlier run\n";
  {
    StderrRedirect redirect(folder / "stderr.txt");
    ASSERT_TRUE(SetLogFile(path));
    Log("started");
    LogError("lost");
    ASSERT_TRUE(SetLogFile(""));
    Log("not in the file");
    EXPECT_EQ(redirect.Restore(), "started\nerror: lost\nnot in the file\n");
  }
  EXPECT_EQ(ReadFile(path), "earlier run\nstarted\nerror: lost\n");
}

TEST(Log, LogFileThatCannotOpenKeepsTheEarlierOne) {
  test::TempFolder folder;
  const std::string good = folder / "good.log";
  // The folder "missing" is never created, so opening a file in it fails.
  const std::string bad = folder / "missing/bad.log";
  ASSERT_TRUE(SetLogFile(good));
  std::string error;
  EXPECT_FALSE(SetLogFile(bad, &error));
  EXPECT_NE(error.find(bad), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  {
    StderrRedirect redirect(folder / "stderr.txt");
    Log("kept");
  }
  ASSERT_TRUE(SetLogFile(""));
  EXPECT_EQ(ReadFile(good), "kept\n");
}

}  // namespace
}  // namespace fw
