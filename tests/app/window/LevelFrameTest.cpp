/*
 * Draws a level offscreen before and after play starts and compares the two pictures, then runs
 * the shot command whole, from its CommandLine to the PNG on disk. The frame test lets an
 * autopilot feed scripted input to the engine and counts pixels in what Draw reads back. The
 * command tests build their arguments with ShotLine, hand RunShot string streams and judge its
 * exit code, its text and the file. Each of them writes under its own temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/core/Autopilot.h"
#include "app/window/ShotCommand.h"
#include "game/GameTypes.h"
#include "platform/log.h"
#include "tests/app/render/OffscreenFixture.h"
#include "tests/support/TempFolder.h"

namespace app::test {
namespace {

using ::testing::HasSubstr;
using LevelFrame = OffscreenTest;

// Pixels that differ clearly between two frames of one size.
int ChangedPixels(const FramePixels& a, const FramePixels& b) {
  // Both pictures are walked by the size of `a`, so `b` must be at least as large. The three
  // channel differences are summed: 10 on each channel gives 30 and does not count, 11 on each
  // gives 33 and does.
  int changed = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Rgb p(a.At(x, y)), q(b.At(x, y));
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
    }
  }
  return changed;
}

// A shot of the game's level into `out`, its data in `data`.
CommandLine ShotLine(const fw::test::TempFolder& data, int width, int height, double seconds,
                     const std::string& out) {
  CommandLine line;
  line.command = "shot";
  line.dataDir = data.path();
  line.assetsDir = FERROWISP_SOURCE_DIR "/assets";
  line.view.width = width;
  line.view.height = height;
  line.view.seconds = seconds;
  line.view.out = out;
  return line;
}

// Counts near-white pixels. Each channel has to pass 230 by itself, so a full yellow of 255, 255,
// 0 is not counted.
int BrightPixels(const FramePixels& frame) {
  int bright = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Rgb p(frame.At(x, y));
      if (p.r > 230 && p.g > 230 && p.b > 230) ++bright;
    }
  }
  return bright;
}

TEST_F(LevelFrame, TheFrameAfterTheStartDiffersFromTheMenu) {
  fw::LogCapture log;
  fw::test::TestEngine engine(FERROWISP_TEST_DATA "/level");
  game::RegisterGameTypes(engine->types());
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("PhxControl", &error)) << error;
  // The game panel fades in when play starts; a label on it shows whether it did.
  fw::SceneObject* panel = nullptr;  // inactive until the game screen shows
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() == "GamePanel") panel = o;
  }
  ASSERT_NE(panel, nullptr);
  fw::SceneObject& label = engine.scene().CreateObject("GoLabel", &panel->node());
  auto& rect = label.AddComponent<fw::RectNode>();
  rect.SetSizeDelta({800, 200});
  rect.SetAnchoredPosition(fw::Vector2::Zero());
  auto& text = label.AddComponent<fw::Text>();
  text.text = "GO GO GO";
  text.fontSize = 150;
  text.alignment = fw::TextAlignment::kMiddleCenter;

  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input);
  // `seconds` is a point on the engine's clock, not a duration: going to 2.5 after 0.3 plays about
  // 2.2 s more. The pilot acts before each frame so that the frame can pick up its input.
  auto runUntil = [&](double seconds) {
    while (engine->clock().timeAsDouble() < seconds) {
      pilot.BeforeFrame(engine->clock().timeAsDouble());
      engine->RunFrame(1.0 / 60.0);
    }
  };
  runUntil(0.3);
  const FramePixels menu = Draw(*engine, "level-menu");
  EXPECT_GT(BrightPixels(menu), 100) << "the HUD's level label and coin counter show";
  runUntil(2.5);
  const FramePixels playing = Draw(*engine, "level-playing");
  // 500 pixels are about 0.4 percent of the 270 x 480 picture.
  EXPECT_GT(ChangedPixels(menu, playing), 500);
  // `input` is declared after the engine and so destroyed before it; the engine must let go of it
  // first.
  engine->input().SetSource(nullptr);
}

TEST(ShotCommand, WritesThePictureOfTheAskedSize) {
  fw::LogCapture log;
  fw::test::TempFolder data;
  const CommandLine line = ShotLine(data, 180, 320, 1.0, data.path() + "/shot.png");
  std::ostringstream out, err;
  ASSERT_EQ(RunShot(line, out, err), 0) << err.str();
  // The bracket stays open in the expected text, so whatever follows the size does not matter.
  EXPECT_THAT(out.str(), HasSubstr("wrote " + line.view.out + " (180x320"));
  int w = 0, h = 0, channels = 0;
  // stbi_info reads the size from the header without decoding the picture.
  ASSERT_TRUE(stbi_info(line.view.out.c_str(), &w, &h, &channels)) << "a PNG file";
  EXPECT_EQ(w, 180);
  EXPECT_EQ(h, 320);
}

TEST(ShotCommand, AMissingSceneIsReportedOnce) {
  fw::LogCapture log;
  fw::test::TempFolder data;
  CommandLine line = ShotLine(data, 64, 64, 0.0, data.path() + "/shot.png");
  line.scene = "Nope";
  std::ostringstream out, err;
  EXPECT_EQ(RunShot(line, out, err), 1);
  const std::string message = err.str();
  EXPECT_THAT(message, HasSubstr("scenes/Nope.json: can not be read"));
  // One newline in all means the message is a single finished line.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  EXPECT_TRUE(log.lines().empty()) << "the engine's log does not say it again";
}

TEST(ShotCommand, AnUnwritablePathFailsNamingIt) {
  fw::LogCapture log;
  fw::test::TempFolder data;
  const CommandLine line = ShotLine(data, 64, 64, 0.0, data.path() + "/no/such/folder/shot.png");
  std::ostringstream out, err;
  EXPECT_EQ(RunShot(line, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("cannot write " + line.view.out));
}

}  // namespace
}  // namespace app::test
