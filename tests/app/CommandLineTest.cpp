/*
 * Feeds argument lists, without a program name, to ParseCommandLine and compares the fields or the
 * error text that come back. A refused line gives a result that tests false and a message in the
 * error string; an accepted one is dereferenced for its fields. The refusals and the help requests
 * are tables, so a new case is one more row. The last test reads UsageText, for all commands and
 * for one.
 */
#include "app/core/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(CommandLine, ReadsTheCommandAndItsOptions) {
  std::string error;
  // Mixes the two spellings, "--name value" and "--name=value", and puts one option ahead of the
  // command, so neither the form nor the position may matter.
  auto line = ParseCommandLine(
      {"--data-dir", "/tmp/d", "sim", "--assets=/a", "--levels", "9", "--seed",
       "18446744073709551615", "--frame-seconds=0.02", "--max-game-seconds", "90.5", "--json"},
      &error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->command, "sim");
  EXPECT_EQ(line->dataDir, "/tmp/d");
  EXPECT_EQ(line->assetsDir, "/a");
  EXPECT_EQ(line->levels, 9);
  // This is 2^64 - 1, the largest 64-bit seed; reading it through a signed integer or a double
  // would change it.
  EXPECT_EQ(line->seed, 18446744073709551615ull);
  EXPECT_DOUBLE_EQ(line->frameSeconds, 0.02);
  EXPECT_DOUBLE_EQ(line->maxGameSeconds, 90.5);
  EXPECT_TRUE(line->json);
  // No arguments at all count as a request for help, not as an error.
  EXPECT_EQ(ParseCommandLine({}, &error)->command, "help");

  const auto defaults = ParseCommandLine({"sim"}, &error);
  ASSERT_TRUE(defaults) << error;
  // From here on the values are those of options left out.
  EXPECT_EQ(defaults->levels, 1);
  EXPECT_DOUBLE_EQ(defaults->frameSeconds, 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(defaults->maxGameSeconds, 600);
  EXPECT_FALSE(defaults->json);
}

TEST(CommandLine, RejectsBadArgumentsNamingThem) {
  struct Case {
    // The message is only a part of the expected error, so a row may give its start or its end.
    std::vector<std::string> args;
    const char* message;
  };
  // Several rows hold values that common number parsing lets through: "12x" has a valid start,
  // "-1" wraps round in strtoull, 99999999999999999999 is above 2^64 - 1, and nan makes every
  // range comparison false.
  const Case cases[] = {
      {{"sim", "--data-dir"}, "--data-dir needs a value"},
      {{"sim", "--data-dir="}, "--data-dir needs a non-empty value"},
      {{"sim", "--scene", ""}, "--scene needs a non-empty value"},
      {{"--speed", "3"}, "unknown option --speed"},
      {{"sim", "-x"}, "unknown option -x"},
      {{"fly"}, "unknown command \"fly\""},
      {{"sim", "--levels", "0"}, "--levels needs a whole number from 1 to 100000, got \"0\""},
      {{"sim", "--levels", "12x"}, "--levels needs a whole number"},
      {{"sim", "--seed", "-1"}, "--seed needs a whole number from 0 to"},
      {{"sim", "--seed", "99999999999999999999"}, "--seed needs a whole number"},
      {{"sim", "--frame-seconds", "0"}, "--frame-seconds needs a number of seconds above 0"},
      {{"sim", "--frame-seconds", "1"}, "at most 0.25, got \"1\""},
      {{"sim", "--max-game-seconds", "nan"}, "--max-game-seconds needs a number of seconds"},
      {{"sim", "--json=yes"}, "--json takes no value"},
      {{"shot"}, "shot needs --out FILE.png"},
      {{"play", "--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"play", "--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
      {{"play", "--size", "540x960x2"}, "--size needs WIDTHxHEIGHT"},
      {{"shot", "--out", "a.png", "--seconds", "-1"}, "--seconds needs a number"},
      {{"shot", "--out", "a.png", "--seconds", "nan"}, "--seconds needs a number"},
      {{"shot", "--out", "a.png", "--seed", "-3"}, "--seed needs a whole number"},
      {{"play", "--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"play", "--out", "a.png"}, "play does not take --out"},
      {{"sim", "--size", "10x10"}, "sim does not take --size"},
      {{"sim", "fast"}, "unexpected argument \"fast\""},
      // Options a command does not use are refused, not ignored.
      {{"check", "--levels", "3"}, "check does not take --levels"},
      {{"check", "--json"}, "check does not take --json"},
      {{"check", "--scene", "X"}, "check does not take --scene"},
      {{"check", "--data-dir", "/tmp/d"}, "check does not take --data-dir"},
      {{"help", "--assets", "/a"}, "help does not take --assets"},
      // A repeated option is an error, not "the last one wins".
      {{"sim", "--levels", "3", "--levels", "4"}, "--levels is given twice"},
      {{"--scene=A", "sim", "--scene", "B"}, "--scene is given twice"},
      {{"help", "sim", "check"}, "help takes the name of one command"},
      {{"help", "fly"}, "unknown command \"fly\""},
  };
  for (const Case& c : cases) {
    std::string error;
    // The message is streamed to tell which row failed, since all rows share these three checks.
    EXPECT_FALSE(ParseCommandLine(c.args, &error)) << c.message;
    EXPECT_THAT(error, HasSubstr(c.message));
    EXPECT_THAT(error, Not(HasSubstr("\n"))) << "one line";
  }
}

TEST(CommandLine, HelpAnswersForTheCommandGiven) {
  struct Case {
    std::vector<std::string> args;
    const char* topic;
  };
  // An empty topic means help in general. The row with "check --levels 3" is refused in the table
  // above; adding -h turns it into a request for help.
  const Case cases[] = {
      {{"--help"}, ""},
      {{"-h"}, ""},
      {{"help"}, ""},
      {{"help", "sim"}, "sim"},
      {{"sim", "--help"}, "sim"},
      {{"help", "check", "--help"}, "check"},
      // Asking for help is never refused over the options around it.
      {{"check", "--levels", "3", "-h"}, "check"},
      {{"play", "--help"}, "play"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto line = ParseCommandLine(c.args, &error);
    ASSERT_TRUE(line) << error;
    // "sim --help" comes back as the command help with the topic sim, so a caller has one case to
    // handle.
    EXPECT_EQ(line->command, "help");
    EXPECT_EQ(line->topic, c.topic);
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
  // For shot the seed lands in view.seed, while the sim line in the first test has it in the seed
  // field of the command line itself.
  EXPECT_EQ(line->view.seed, 7u);
  EXPECT_EQ(line->scene, "Menu");
  auto play = ParseCommandLine({"play", "--fullscreen"}, &error);
  ASSERT_TRUE(play) << error;
  EXPECT_TRUE(play->view.fullscreen);
  // The size was not given, so 540 by 960 is the default window.
  EXPECT_EQ(play->view.width, 540);
  EXPECT_EQ(play->view.height, 960);
  EXPECT_FALSE(play->view.seconds) << "play runs until closed";
}

TEST(CommandLine, ASceneMayBeNamedByItsFile) {
  std::string error;
  // The ending .json is dropped from the name; in the next line the folder part, with its slash,
  // is kept.
  EXPECT_EQ(ParseCommandLine({"sim", "--scene", "PhxControl.json"}, &error)->scene, "PhxControl");
  EXPECT_EQ(ParseCommandLine({"sim", "--scene=Test/Arena"}, &error)->scene, "Test/Arena");
}

TEST(CommandLine, UsageListsEveryCommandWithTheOptionsItTakes) {
  const std::string all = UsageText();
  for (const char* word :
       {"help", "check", "sim", "play", "shot", "--assets DIR", "--data-dir DIR", "--scene NAME",
        "--levels N", "--seed S", "--frame-seconds F", "--max-game-seconds T", "--json",
        "--size WxH", "--fullscreen", "--out FILE.png", "--seconds T"}) {
    EXPECT_THAT(all, HasSubstr(word));
  }
  const std::string check = UsageText("check");
  // With a topic, the text is narrowed to that command and the options it takes.
  EXPECT_THAT(check, HasSubstr("usage: ferrowisp check [options]"));
  EXPECT_THAT(check, HasSubstr("--assets DIR"));
  EXPECT_THAT(check, Not(HasSubstr("--levels")));
  // This is a plain substring test: the letters "sim" may not appear in check's help even inside a
  // longer word.
  EXPECT_THAT(check, Not(HasSubstr("sim")));
}

}  // namespace
}  // namespace app
