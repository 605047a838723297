#pragma once
// Drawing with no window on screen: SDL's offscreen video driver, a hidden window's GL context
// (EGL on Mesa's software rasteriser where there is no GPU) and the game's renderer. Shots,
// headless play and the tests draw through it.

#include <memory>
#include <string>

#include "app/render/GameRenderer.h"
#include "app/render/Screenshot.h"
#include "app/window/GlWindow.h"
#include "app/window/SdlVideo.h"

namespace app {

/// An offscreen GL context with the game renderer in it.
class OffscreenView {
 public:
  ~OffscreenView();

  /// Opens a `width` x `height` pixel view whose sprites come from `assetsFolder`; nullptr and
  /// the reason (naming what to install) when no GL context can be had.
  static std::unique_ptr<OffscreenView> Open(int width, int height, const std::string& assetsFolder,
                                             std::string* error);

  GameRenderer& renderer() { return *renderer_; }
  /// The last frame drawn.
  FramePixels Read() const { return ReadFrame(width_, height_); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  OffscreenView() = default;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GameRenderer> renderer_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace app
