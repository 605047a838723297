#pragma once
// The game's window with its OpenGL 3.3 core context (the browser build asks for ES 3.0 here),
// high-DPI aware: the drawable size in pixels may exceed the window's size in points.

#include <memory>
#include <string>

#include "platform/math.h"

struct SDL_Window;

namespace app {

/// How the window opens.
struct WindowSettings {
  int width = 540;  ///< In points.
  int height = 960;
  bool fullscreen = false;
  bool hidden = false;  ///< For offscreen drawing.
  bool vsync = true;
};

/// A window, its GL context and the loaded GL functions.
class GlWindow {
 public:
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  /// Opens the window and its context (SDL must be started); nullptr and why on failure.
  static std::unique_ptr<GlWindow> Open(const WindowSettings& settings, std::string* error);

  /// The size of the framebuffer, in pixels.
  void DrawableSize(int& width, int& height) const;
  /// Pixels per point of the window on the axis x and y (2 on a "retina" display).
  fw::Vector2 PixelsPerPoint() const;
  /// Pixels per inch of the window's display; 160 when unknown.
  float Dpi() const;
  /// Switches between desktop fullscreen and the window.
  void ToggleFullscreen();
  /// Shows the frame drawn.
  void Swap();
  /// The GL driver's description ("4.5 (Core Profile) Mesa ... llvmpipe").
  std::string Description() const;

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace app
