#pragma once
// An offscreen GL view and a test engine at a small portrait screen size, for tests that draw.
// A machine that cannot make a GL context fails the test with the reason, never skips it.
// With FERROWISP_TEST_PNG_DIR set, Draw also saves each frame there for a look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/window/OffscreenView.h"
#include "platform/input.h"
#include "tests/support/TestEngine.h"

namespace app::test {

/// Draws the test engine's scene offscreen.
class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  void SetUp() override {
    std::string error;
    view =
        OffscreenView::Open(kWidth, kHeight, std::string(FERROWISP_SOURCE_DIR) + "/assets", &error);
    ASSERT_TRUE(view) << "no offscreen GL context: " << error;
    oldWidth_ = fw::Screen::width();
    oldHeight_ = fw::Screen::height();
    fw::Screen::SetSize(view->width(), view->height());
  }
  void TearDown() override { fw::Screen::SetSize(oldWidth_, oldHeight_); }

  /// Runs one frame of `engine` with the renderer plugged in and reads it back.
  FramePixels Draw(fw::Engine& engine, const std::string& name) {
    engine.SetRenderer(&view->renderer());
    engine.RunFrame(1.0 / 60.0);
    engine.SetRenderer(nullptr);
    FramePixels pixels = view->Read();
    if (const char* folder = std::getenv("FERROWISP_TEST_PNG_DIR")) {
      std::string error;
      WritePng(pixels, std::string(folder) + "/" + name + ".png", &error);
    }
    return pixels;
  }

  std::unique_ptr<OffscreenView> view;

 private:
  int oldWidth_ = 0;
  int oldHeight_ = 0;
};

/// The red, green and blue of a pixel as 0..255 values.
struct Rgb {
  int r, g, b;
  explicit Rgb(uint32_t rgba)
      : r(static_cast<int>(rgba >> 24)),
        g(static_cast<int>(rgba >> 16 & 255)),
        b(static_cast<int>(rgba >> 8 & 255)) {}
};

}  // namespace app::test
