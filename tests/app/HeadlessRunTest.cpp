#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/core/AssetCheck.h"
#include "app/core/HeadlessRun.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;

class HeadlessRunTest : public ::testing::Test {
 protected:
  CommandLine Line(const std::string& command, const std::string& assets = "") {
    CommandLine line;
    line.command = command;
    line.dataDir = data.path();
    line.assetsDir = assets;
    return line;
  }
  // A copy of the game's assets that a test may break.
  std::string CopyOfAssets() {
    std::filesystem::copy(FERROWISP_SOURCE_DIR "/assets", copy.path(),
                          std::filesystem::copy_options::recursive);
    return copy.path();
  }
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
  EXPECT_EQ(CheckAssets(Line("check", assets), out, err), 1);
  EXPECT_THAT(err.str(),
              HasSubstr("templates/Coin.json: $.objects[0].layer: expected a layer name"));
}

TEST_F(HeadlessRunTest, TheAutopilotStartsTheLevel) {
  CommandLine line = Line("sim");
  line.frames = 60;
  EXPECT_EQ(RunHeadless(line, out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("60 frames of PhxControl"));
  EXPECT_THAT(out.str(), HasSubstr("status STARTED, level 1"));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(HeadlessRunTest, WithoutDataDirSimUsesANewFolderAndNamesIt) {
  fw::test::TempFolder home;
  fw::test::TempFolder tmp;
  const ScopedEnv dataHome("XDG_DATA_HOME", home / "share");
  const ScopedEnv tmpDir("TMPDIR", tmp.path());
  CommandLine line = Line("sim");
  line.dataDir.clear();
  line.frames = 60;
  ASSERT_EQ(RunHeadless(line, out, err), 0) << err.str();

  EXPECT_FALSE(std::filesystem::exists(home / "share")) << "the player's data folder is untouched";
  const auto made = std::filesystem::directory_iterator(tmp.path());
  ASSERT_NE(made, std::filesystem::directory_iterator());
  const std::string folder = made->path().string();
  EXPECT_THAT(out.str(), HasSubstr("go to " + folder));
  EXPECT_TRUE(std::filesystem::exists(folder + "/analytics.jsonl")) << "the run's events are there";
}

TEST_F(HeadlessRunTest, AnUnusableDataFolderStopsSimBeforeItRuns) {
  fw::test::AssetFolder::WriteInto(data.path(), "plain", "not a folder");
  struct Case {
    std::string dataDir;
    std::string problem;
  };
  const Case cases[] = {
      {data / "plain", "is not usable: it is a file"},
      {data / "plain/below", "is not usable: '" + (data / "plain") + "' is a file"},
  };
  for (const Case& c : cases) {
    CommandLine line = Line("sim");
    line.dataDir = c.dataDir;
    std::ostringstream caseOut, caseErr;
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
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes in any folder";
  CommandLine line = Line("sim");
  line.dataDir = locked + "/sub";
  EXPECT_EQ(RunHeadless(line, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("cannot write in '" + locked + "'"));
}

TEST_F(HeadlessRunTest, AFolderThatIsNotAnAssetsFolderFailsCheckAndSim) {
  fw::test::TempFolder folders;
  fw::test::AssetFolder::WriteInto(folders.path(), "file", "x");
  fw::test::AssetFolder::WriteInto(folders.path(), "noproject/scenes/A.json", "{}");
  fw::test::AssetFolder::WriteInto(folders.path(), "noscenes/project.json", "{}");
  fw::test::AssetFolder::WriteInto(folders.path(), "noscenes/templates/T.json", "{}");
  std::filesystem::create_directory(folders / "empty");
  struct Case {
    std::string folder;
    const char* reason;
  };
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
  fw::test::AssetFolder::WriteInto(assets, "scenes/Other.json", R"({"objects": []})");
  EXPECT_EQ(CheckAssets(Line("check", assets), out, err), 1);
  EXPECT_EQ(err.str(), "ferrowisp: " + scene + ": is a folder, not a file\n");
  std::ostringstream simErr;
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, simErr), 1);
  EXPECT_EQ(simErr.str(), err.str());
}

TEST_F(HeadlessRunTest, AMissingSceneIsReportedOnceAndTheFileNameWorks) {
  CommandLine line = Line("sim");
  line.scene = "Nope";
  EXPECT_EQ(RunHeadless(line, out, err), 1);
  const std::string message = err.str();
  EXPECT_THAT(message, HasSubstr("scenes/Nope.json: can not be read"));
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  EXPECT_TRUE(log.lines().empty()) << "the engine's log does not say it again";

  std::string error;
  const auto named = ParseCommandLine(
      {"sim", "--scene", "PhxControl.json", "--frames", "2", "--data-dir", data.path()}, &error);
  ASSERT_TRUE(named) << error;
  EXPECT_EQ(RunHeadless(*named, out, err), 0) << err.str();
}

TEST_F(HeadlessRunTest, ABadSceneStopsTheRunWithItsMessage) {
  const std::string assets = CopyOfAssets();
  fw::test::AssetFolder::WriteInto(assets, "scenes/PhxControl.json", R"({"objects": [}")");
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("scenes/PhxControl.json: not valid JSON"));
  EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessRunTest, BadProjectSettingsStopEverything) {
  const std::string assets = CopyOfAssets();
  fw::test::AssetFolder::WriteInto(assets, "project.json", R"({"time": {"fixedTimestep": -1}})");
  EXPECT_EQ(RunHeadless(Line("sim", assets), out, err), 1);
  EXPECT_THAT(err.str(),
              HasSubstr("project.json: $.time.fixedTimestep: expected a positive number"));
}

}  // namespace
}  // namespace app
