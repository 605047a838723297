/*
 * Opens an SDL window with an OpenGL context and loads the GL functions through it, then answers
 * questions about size and density and swaps buffers. Opening goes in a fixed order: attributes,
 * window, context, functions, swap interval, each step relying on the one before. The object owns
 * both the window and the context.
 */
#include "app/window/GlWindow.h"

#include <SDL.h>

#include "app/render/DriverAllocations.h"
#include "app/render/GlApi.h"

namespace app {

GlWindow::~GlWindow() {
  const DriverAllocations unchecked;
  // The context goes before the window it was created for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings, std::string* error) {
  // SDL reads these attributes when it creates the window and context, so setting them later would
  // have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const DriverAllocations unchecked;
  // Owned from the start, so each early return below also destroys whatever was already created.
  std::unique_ptr<GlWindow> window(new GlWindow());
  window->window_ = SDL_CreateWindow("Ferrowisp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
  if (!window->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    *error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError() +
             " (Debian packages libgl1-mesa-dri and libegl-mesa0 render without a GPU)";
    return nullptr;
  }
  std::string missing;
  // Creating the context also made it current, which looking up the functions may depend on.
  if (!gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); }, &missing)) {
    *error = "the OpenGL driver lacks " + missing;
    return nullptr;
  }
  // Adaptive vsync where the driver has it, plain vsync otherwise.
  if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  return window;
}

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

fw::Vector2 GlWindow::PixelsPerPoint() const {
  int pw = 0, ph = 0, w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &w, &h);
  // A window without an area gives no ratio, so one pixel per point avoids dividing by zero.
  // Otherwise 1080 pixels over 540 points give 2.
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(pw) / static_cast<float>(w),
          static_cast<float>(ph) / static_cast<float>(h)};
}

float GlWindow::Dpi() const {
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0 ||
      ddpi <= 0) {
    return 160.0f;
  }
  return ddpi;
}

void GlWindow::ToggleFullscreen() {
  // SDL's desktop flag includes the bit of plain fullscreen, so the test is true for either mode.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

std::string GlWindow::Description() const {
  auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(gl::GetString(name));
    return std::string(s ? s : "?");
  };
  return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace app
