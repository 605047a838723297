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
      {{"shot"}, "shot needs --out FILE.png"},
      {{"play", "--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"play", "--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
      {{"play", "--size", "540x960x2"}, "--size needs WIDTHxHEIGHT"},
      {{"shot", "--out", "a.png", "--seconds", "-1"}, "--seconds needs a number"},
      {{"shot", "--out", "a.png", "--seconds", "nan"}, "--seconds needs a number"},
      {{"shot", "--out", "a.png", "--seed", "-3"}, "--seed needs a whole number"},
      {{"play", "--fullscreen=yes"}, "unknown option --fullscreen"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, &error)) << c.message;
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

TEST(CommandLine, ReadsTheWindowAndShotOptions) {
  std::string error;
  auto line = ParseCommandLine({"shot", "--out", "f.png", "--size=300x200", "--seconds", "2.5",
                                "--seed", "7", "--scene", "Menu"},
                               &error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->command, "shot");
  EXPECT_EQ(line->view.out, "f.png");
  EXPECT_EQ(line->view.width, 300);
  EXPECT_EQ(line->view.height, 200);
  EXPECT_EQ(line->view.seconds, 2.5);
  EXPECT_EQ(line->view.seed, 7u);
  EXPECT_EQ(line->scene, "Menu");
  auto play = ParseCommandLine({"play", "--fullscreen"}, &error);
  ASSERT_TRUE(play) << error;
  EXPECT_TRUE(play->view.fullscreen);
  EXPECT_EQ(play->view.width, 540);
  EXPECT_EQ(play->view.height, 960);
}

TEST(CommandLine, HelpNamesEveryCommand) {
  const std::string help = UsageText();
  for (const char* command : {"play", "test", "sim", "check", "shot"}) {
    EXPECT_THAT(help, HasSubstr(std::string("  ") + command + " ")) << command;
  }
}

}  // namespace
}  // namespace app
