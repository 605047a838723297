#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/CommandLine.h"

namespace app {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, ReadsTheCommandAndItsOptions) {
  std::string error;
  auto line = ParseCommandLine({"--data-dir", "/tmp/d", "help", "--assets=/a"}, &error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->command, "help");
  EXPECT_EQ(line->dataDir, "/tmp/d");
  EXPECT_EQ(line->assetsDir, "/a");
  EXPECT_EQ(ParseCommandLine({}, &error)->command, "help");
}

TEST(CommandLine, RejectsBadArgumentsNamingThem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir="}, "--data-dir needs a non-empty value"},
      {{"--speed", "3"}, "unknown option --speed"},
      {{"fly"}, "unknown command \"fly\""},
      {{"play"}, "play: the game window is not part of this build yet"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, &error)) << c.message;
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace app
