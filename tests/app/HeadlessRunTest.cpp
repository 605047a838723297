#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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
