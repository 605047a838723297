/*
 * Runs CheckAssets and RunHeadless inside the test process and judges them by exit status, by the
 * text on two string streams and by the files they leave. The fixture supplies a command line, a
 * data folder and, on request, a copy of the assets that a test can damage before the run. Status
 * 0 covers levels that time out as well as won ones; 1 means that the run was refused. Successful
 * runs are read back line by line, as JSON or as plain text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/AssetCheck.h"
#include "app/core/HeadlessRun.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so folders, streams and captured log start empty
// every time. Within one test the streams keep growing from run to run; tests that compare the
// whole text of several runs use streams of their own.
class HeadlessRunTest : public ::testing::Test {
 protected:
  // Fills the struct directly, without the parser, so fields not set here keep CommandLine's
  // defaults. The data folder is the test's own, which keeps runs away from a real player's save.
  CommandLine Line(const std::string& command, const std::string& assets = "") {
    CommandLine line;
    line.command = command;
    line.dataDir = data.path();
    line.assetsDir = assets;
    return line;
  }
  // A copy of the game's assets that a test may break.
  std::string CopyOfAssets() {
    // Copies the contents into the existing temporary folder. Without an overwrite option a second
    // call in the same test would throw on the first file already there.
    std::filesystem::copy(FERROWISP_SOURCE_DIR "/assets", copy.path(),
                          std::filesystem::copy_options::recursive);
    return copy.path();
  }
  // Captures what is logged during the test; some tests require it to be empty, to show that
  // nothing ran or that an error was not told twice.
  fw::LogCapture log;
  fw::test::TempFolder data;
  fw::test::TempFolder copy;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(HeadlessRunTest, TheGamesAssetsAreGood) {
  EXPECT_EQ(CheckAssets(Line("check"), out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("are good"));
}

TEST_F(HeadlessRunTest, ABadFileFailsTheCheckNamingFileAndPath) {
  const std::string assets = CopyOfAssets();
  fw::test::AssetFolder::WriteInto(assets, "templates/Coin.json",
                                   R"({"objects": [{"id": 1, "layer": "Nowhere"}]})");
  // The path in the message counts from 0, so the object with id 1 is objects[0].
  EXPECT_EQ(CheckAssets(Line("check", assets), out, err), 1);
  EXPECT_THAT(err.str(),
              HasSubstr("templates/Coin.json: $.objects[0].layer: expected a layer name"));
}

// The keys of a level's JSON line, in their order.
const std::vector<std::string> kLevelKeys = {
    "level", "outcome",     "gameSeconds", "kills",  "enemies", "cash",
    "coins", "weaponLevel", "healthLevel", "health", "frames",  "wallSeconds"};

// std::getline drops the line break, and a break at the very end adds no empty entry, so the size
// is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Needs ordered_json: the plain json type sorts its keys, and the comparison with the expected
// order would mean nothing.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST_F(HeadlessRunTest, AWonLevelGivesItsLineAndTheSaveKeepsIt) {
  // A player far up the upgrades, with coins put by: a real run of the level, quick to win, whose
  // claim buys the last weapon upgrade and leaves the health one at its top.
  std::ofstream(data / "ferrowisp.dat")
      << R"({"level":0,"coins":1000,"weaponLevel":3,"healthLevel":4})";
  // The stream that wrote the save was a temporary, closed at the end of its statement, so the
  // file is complete before the run reads it.
  CommandLine line = Line("sim");
  line.seed = 3;
  line.json = true;
  ASSERT_EQ(RunHeadless(line, out, err), 0) << err.str();

  const std::vector<std::string> lines = Lines(out.str());
  // One line for the level played and one for the summary.
  ASSERT_EQ(lines.size(), 2u) << out.str();
  const auto level = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(KeysOf(level), kLevelKeys);
  // The save's level 0 is reported as level 1: the save counts from 0, the output from 1.
  EXPECT_EQ(level["level"], 1);
  EXPECT_EQ(level["outcome"], "won");
  const int enemies = level["enemies"].get<int>();
  EXPECT_GT(enemies, 0);
  // With 40 enemies, for instance, at least 38 must have been killed.
  EXPECT_GE(level["kills"].get<float>(), 0.95f * static_cast<float>(enemies)) << "95 % of them";
  EXPECT_GT(level["cash"].get<int>(), 0);
  EXPECT_GT(level["gameSeconds"].get<double>(), 0);
  EXPECT_GT(level["health"].get<double>(), 0);
  EXPECT_EQ(level["weaponLevel"], 4) << "bought";
  EXPECT_EQ(level["healthLevel"], 4);
  // The upgrade costs 1600 and 1000 coins were saved, so the level must bring in at least 600. A
  // claim of 700 would leave 1000 + 700 - 1600 = 100.
  EXPECT_DOUBLE_EQ(level["coins"].get<double>(), 1000 + level["cash"].get<double>() - 1600)
      << "all the cash claimed, the upgrade's price paid";
  const auto summary = nlohmann::ordered_json::parse(lines[1]);
  EXPECT_EQ(KeysOf(summary), (std::vector<std::string>{"summary", "levelsWon", "levelsLost",
                                                       "wallSeconds", "gameSeconds"}));
  EXPECT_EQ(summary["levelsWon"], 1);
  EXPECT_EQ(summary["levelsLost"], 0);

  std::ifstream saved(data / "ferrowisp.dat");
  const auto record = nlohmann::json::parse(saved);
  // The save moved from 0 to 1, so the next run would start on the level after the one won.
  EXPECT_EQ(record["level"], 1) << "the won level is saved";
  EXPECT_DOUBLE_EQ(record["coins"].get<double>(), level["coins"].get<double>());
}

TEST_F(HeadlessRunTest, AGivenUpLevelIsATimeoutAndTheNextStartsOver) {
  CommandLine line = Line("sim");
  line.levels = 2;
  // Three seconds of game time are too few to win or lose, so both levels end by the limit.
  line.maxGameSeconds = 3;
  ASSERT_EQ(RunHeadless(line, out, err), 0) << err.str();
  const std::vector<std::string> lines = Lines(out.str());
  // Two level lines and the summary.
  ASSERT_EQ(lines.size(), 3u) << out.str();
  const std::regex levelLine(
      R"(level 1 +timeout +[0-9.]+ s  kills +[0-9]+/[0-9]+ +cash +[0-9]+  coins +0  weapon 0  )"
      R"(health 0  hull +60%  +[0-9]+ frames  [0-9.]+ s)");
  // regex_match must cover the whole line, so the order of the fields and the fixed parts are
  // checked exactly. Counts and times may vary, but coins, weapon and health stay 0 because a
  // timeout earns nothing. The second line still says level 1, as only a win moves on.
  EXPECT_TRUE(std::regex_match(lines[0], levelLine)) << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], levelLine)) << "the same level again: " << lines[1];
  EXPECT_THAT(lines[2], HasSubstr("2 levels: 0 won, 0 lost, 2 timed out"));
}

TEST_F(HeadlessRunTest, TheSameSeedPlaysTheSameLevel) {
  const auto play = [this](uint64_t seed) {
    // Each run gets a new folder; with a shared one, the second could start from what the first
    // had saved.
    fw::test::TempFolder folder;
    CommandLine line = Line("sim");
    line.dataDir = folder.path();
    line.seed = seed;
    line.json = true;
    line.maxGameSeconds = 25;
    std::ostringstream lines;
    // An ASSERT would not compile here, because it returns without a value and this lambda returns
    // a string.
    EXPECT_EQ(RunHeadless(line, lines, err), 0) << err.str();
    // at(0) throws if no line was printed, where an index would read past the end.
    auto level = nlohmann::ordered_json::parse(Lines(lines.str()).at(0));
    // Real time differs between two equal runs; everything else in the line has to match to the
    // last digit.
    level.erase("wallSeconds");
    return level.dump();
  };
  EXPECT_EQ(play(5), play(5));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // Keeps the pointer to the name, not a copy, so the name must outlive the object; the uses here
  // pass string literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // An empty optional means that the variable did not exist, which is not the same as being set to
  // an empty string; it is then removed again.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps after someone else had set it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(HeadlessRunTest, WithoutDataDirSimUsesANewFolderAndNamesIt) {
  fw::test::TempFolder home;
  fw::test::TempFolder tmp;
  // Declared after the folders, so the variables are restored before the folders they point to are
  // deleted.
  const ScopedEnv dataHome("XDG_DATA_HOME", home / "share");
  const ScopedEnv tmpDir("TMPDIR", tmp.path());
  CommandLine line = Line("sim");
  // The fixture's Line sets a data folder; this test is about having none.
  line.dataDir.clear();
  line.maxGameSeconds = 1;
  ASSERT_EQ(RunHeadless(line, out, err), 0) << err.str();

  // The folder named by XDG_DATA_HOME was never created, so its mere existence would show that the
  // run had used it.
  EXPECT_FALSE(std::filesystem::exists(home / "share")) << "the player's data folder is untouched";
  // The fixture's folders were made before TMPDIR changed, so what lies in here comes from the
  // run.
  const auto made = std::filesystem::directory_iterator(tmp.path());
  // A default-constructed iterator is the end, so an empty folder stops the test before the
  // iterator is dereferenced.
  ASSERT_NE(made, std::filesystem::directory_iterator());
  const std::string folder = made->path().string();
  EXPECT_THAT(err.str(), HasSubstr("go to " + folder));
  EXPECT_TRUE(std::filesystem::exists(folder + "/analytics.jsonl")) << "the run's events are there";
}

TEST_F(HeadlessRunTest, AnUnusableDataFolderStopsSimBeforeItRuns) {
  fw::test::AssetFolder::WriteInto(data.path(), "plain", "not a folder");
  struct Case {
    std::string dataDir;
    std::string problem;
  };
  // In the second row the folder asked for lies below a file, and the message must name that file
  // as the obstacle as well as the folder.
  const Case cases[] = {
      {data / "plain", "is not usable: it is a file"},
      {data / "plain/below", "is not usable: '" + (data / "plain") + "' is a file"},
  };
  for (const Case& c : cases) {
    CommandLine line = Line("sim");
    line.dataDir = c.dataDir;
    std::ostringstream caseOut, caseErr;
    // Emptied for each row, so the check for a silent log concerns this run alone.
    log.Clear();
    EXPECT_EQ(RunHeadless(line, caseOut, caseErr), 1) << c.dataDir;
    EXPECT_EQ(caseErr.str(),
              "ferrowisp: --data-dir: the data folder '" + c.dataDir + "' " + c.problem + "\n");
    EXPECT_EQ(caseOut.str(), "");
    EXPECT_TRUE(log.lines().empty()) << "nothing ran";
  }
}

TEST_F(HeadlessRunTest, ADataFolderThatCannotBeWrittenStopsSim) {
  const std::string locked = data / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Some users, such as root, can write despite the permissions; the refusal can't be produced for
  // them.
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes in any folder";
  CommandLine line = Line("sim");
  // The folder asked for does not exist yet; the message names its parent, where it would have to
  // be created.
  line.dataDir = locked + "/sub";
  EXPECT_EQ(RunHeadless(line, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("cannot write in '" + locked + "'"));
}

TEST_F(HeadlessRunTest, AFolderThatIsNotAnAssetsFolderFailsCheckAndSim) {
  fw::test::TempFolder folders;
  fw::test::AssetFolder::WriteInto(folders.path(), "file", "x");
  fw::test::AssetFolder::WriteInto(folders.path(), "noproject/scenes/A.json", "{}");
  fw::test::AssetFolder::WriteInto(folders.path(), "noscenes/project.json", "{}");
  // A template does not make up for a missing scene, so this folder still fails for its scenes.
  fw::test::AssetFolder::WriteInto(folders.path(), "noscenes/templates/T.json", "{}");
  std::filesystem::create_directory(folders / "empty");
  struct Case {
    std::string folder;
    const char* reason;
  };
  // The empty folder lacks both the project file and the scenes; the project file is the one
  // reported.
  const Case cases[] = {
      {"/nonexistent", "it does not exist"},
      {folders / "file", "it is not a folder"},
      {folders / "empty", "it has no project.json"},
      {folders / "noproject", "it has no project.json"},
      {folders / "noscenes", "it has no scenes/*.json"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"check", "sim"}) {
      std::ostringstream caseOut, caseErr;
      const CommandLine line = Line(command, c.folder);
      const int status = std::string(command) == "check" ? CheckAssets(line, caseOut, caseErr)
                                                         : RunHeadless(line, caseOut, caseErr);
      EXPECT_EQ(status, 1) << command << " " << c.folder;
      // Compares the whole text, so both commands must give the same single line and stop at the
      // first reason.
      EXPECT_EQ(caseErr.str(),
                "ferrowisp: " + c.folder + " is not an assets folder: " + c.reason + "\n");
      EXPECT_EQ(caseOut.str(), "");
    }
  }
}

TEST_F(HeadlessRunTest, ASceneFileThatIsAFolderIsNamedAsOne) {
  const std::string assets = CopyOfAssets();
  const std::string scene = assets + "/scenes/PhxControl.json";
  std::filesystem::remove(scene);
  std::filesystem::create_directory(scene);
  // A regular scene file keeps the folder from being refused for having no scenes, which would
  // hide the error wanted here.
  fw::test::AssetFolder::WriteInto(assets, "scenes/Other.json", R"({"objects": []})");
  EXPECT_EQ(CheckAssets(Line("check", assets), out, err), 1);
  EXPECT_EQ(err.str(), "ferrowisp: " + scene + ": is a folder, not a file\n");
  std::ostringstream simErr;
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, simErr), 1);
  // The two commands must word the fault alike; a separate stream keeps the second message apart
  // from the first.
  EXPECT_EQ(simErr.str(), err.str());
}

TEST_F(HeadlessRunTest, AMissingSceneIsReportedOnceAndTheFileNameWorks) {
  CommandLine line = Line("sim");
  line.scene = "Nope";
  EXPECT_EQ(RunHeadless(line, out, err), 1);
  const std::string message = err.str();
  EXPECT_THAT(message, HasSubstr("scenes/Nope.json: can not be read"));
  // One line break means one message, with no second report of the same failure.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  EXPECT_TRUE(log.lines().empty()) << "the engine's log does not say it again";

  std::string error;
  // Goes through the parser this time, which turns the file name into the scene name. A tenth of a
  // second of game time is enough to show that the scene loads.
  const auto named = ParseCommandLine(
      {"sim", "--scene", "PhxControl.json", "--max-game-seconds", "0.1", "--data-dir", data.path()},
      &error);
  ASSERT_TRUE(named) << error;
  EXPECT_EQ(RunHeadless(*named, out, err), 0) << err.str();
}

TEST_F(HeadlessRunTest, ABadSceneStopsTheRunWithItsMessage) {
  const std::string assets = CopyOfAssets();
  // The array is closed by a brace, so the text fails as JSON before any object in it is looked
  // at.
  fw::test::AssetFolder::WriteInto(assets, "scenes/PhxControl.json", R"({"objects": [}")");
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("scenes/PhxControl.json: not valid JSON"));
  EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessRunTest, BadProjectSettingsStopEverything) {
  const std::string assets = CopyOfAssets();
  // This file is valid JSON with a value out of range, so the message gives a path to the value,
  // not a syntax error.
  fw::test::AssetFolder::WriteInto(assets, "project.json", R"({"time": {"fixedTimestep": -1}})");
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, err), 1);
  EXPECT_THAT(err.str(),
              HasSubstr("project.json: $.time.fixedTimestep: expected a positive number"));
}

}  // namespace
}  // namespace app
