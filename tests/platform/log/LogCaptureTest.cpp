/*
 * Checks that a living LogCapture takes the lines that the log calls would otherwise send to
 * stderr. Captures nest: the newest one gets a line first, and an echoing one hands it on to the
 * next outer capture or, if there is none, to stderr. Where printing matters, stderr goes to a
 * temporary file that Restore reads back.
 */
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StderrRedirect.h"
#include "tests/support/TempFolder.h"

namespace fw {
namespace {

using test::StderrRedirect;

TEST(LogCapture, CollectsLinesInOrderInsteadOfPrinting) {
  test::TempFolder folder;
  StderrRedirect redirect(folder / "stderr.txt");
  LogCapture capture;
  Log("Fire rate: 0.25");
  LogWarning("careful");
  LogError("broken");
  Log("");
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{"Fire rate: 0.25", "careful", "broken", ""}));
  EXPECT_EQ(capture.lines(LogLevel::Warning), std::vector<std::string>{"careful"});
  EXPECT_TRUE(capture.Contains("rate: 0.2"));
  // The prefix belongs to the printed form, so captured text must not hold it.
  EXPECT_FALSE(capture.Contains("warning:"));
  capture.Clear();
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(redirect.Restore(), "");
}

TEST(LogCapture, EchoPassesLinesOnAsWell) {
  test::TempFolder folder;
  StderrRedirect redirect(folder / "stderr.txt");
  {
    LogCapture outer;
    LogCapture inner(LogCapture::Echo::Yes);
    // The outer capture does not echo, so the line stops there and is missing from the stderr text
    // checked at the end.
    LogWarning("both");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"both"});
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"both"});
  }
  {
    LogCapture alone(LogCapture::Echo::Yes);
    LogWarning("printed");
    EXPECT_EQ(alone.lines(), std::vector<std::string>{"printed"});
  }
  EXPECT_EQ(redirect.Restore(), "warning: printed\n");
}

TEST(LogCapture, InnermostCaptureGetsTheLines) {
  LogCapture outer;
  auto inner = std::make_unique<LogCapture>();
  Log("to inner");
  inner.reset();
  Log("to outer");
  EXPECT_EQ(outer.lines(), std::vector<std::string>{"to outer"});
}

TEST(LogCapture, OuterCaptureMayEndFirst) {
  auto outer = std::make_unique<LogCapture>();
  LogCapture inner;
  // Captures end here in the opposite order to normal scopes, so the ending one is not the newest.
  outer.reset();
  Log("still inner");
  EXPECT_EQ(inner.lines(), std::vector<std::string>{"still inner"});
}

TEST(LogCapture, TakesLinesFromSeveralThreads) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log("thread " + std::to_string(t));
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The joins come first, so all 4 * 500 lines are in.
  EXPECT_EQ(capture.lines().size(), 2000u);
}

}  // namespace
}  // namespace fw
