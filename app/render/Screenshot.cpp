/*
 * Copies the default framebuffer into memory as top-down, opaque RGBA and writes such pixels out
 * as PNG. ReadFrame needs the GL context current and leaves the default framebuffer bound.
 */
#include "app/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>

#include "app/render/GlApi.h"

namespace app {

// Does no range check. In a frame 4 wide, column 1 of row 2 is pixel 9 and starts at byte 36.
uint32_t FramePixels::At(int x, int y) const {
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
         static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
}

FramePixels ReadFrame(int width, int height) {
  FramePixels frame;
  frame.width = width;
  frame.height = height;
  const size_t row = static_cast<size_t>(width) * 4;
  frame.rgba.resize(row * static_cast<size_t>(height));
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows must arrive unpadded to fit the vector: with an alignment of 8, a width of 3 would take
  // 16 bytes a row instead of 12.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // GL's rows run bottom up; images run top down.
  for (int y = 0; y < height / 2; ++y) {
    // Swaps rows pairwise from the outside in; with height 5, rows 0 and 4 then 1 and 3 change
    // places and row 2 stays.
    std::swap_ranges(
        frame.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
        frame.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
        frame.rgba.begin() +
            static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)));
  }
  // The window is opaque whatever the blending left in alpha.
  for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  return frame;
}

bool WritePng(const FramePixels& pixels, const std::string& path, std::string* error) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    *error = "no frame to write to " + path;
    return false;
  }
  if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                      pixels.width * 4)) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace app
