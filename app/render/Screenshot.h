#pragma once
// Reading back the drawn frame and saving it as PNG (stb_image_write).

#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// The pixels of the frame just drawn, RGBA, top row first.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  /// The pixel at column `x`, row `y` from the top, as 0xRRGGBBAA.
  uint32_t At(int x, int y) const;
};

/// Reads the default framebuffer's `width` x `height` pixels.
FramePixels ReadFrame(int width, int height);

/// Writes `pixels` to `path` as PNG; false and why on failure.
bool WritePng(const FramePixels& pixels, const std::string& path, std::string* error);

}  // namespace app
