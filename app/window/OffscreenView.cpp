/*
 * Brings up SDL, a hidden window with its GL context and the renderer, each needing the one before
 * it, and takes them down in reverse.
 */
#include "app/window/OffscreenView.h"

namespace app {

OffscreenView::~OffscreenView() {
  // GL objects go before their context, the context before SDL.
  renderer_.reset();
  window_.reset();
  video_.reset();
}

std::unique_ptr<OffscreenView> OffscreenView::Open(int width, int height,
                                                   const std::string& assetsFolder,
                                                   std::string* error) {
  // Owned from the start, so an early return runs the destructor and undoes the steps already
  // made; members not yet set are null and resetting them does nothing.
  std::unique_ptr<OffscreenView> view(new OffscreenView());
  view->video_ = SdlVideo::Start(true, error);
  if (!view->video_) return nullptr;
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.hidden = true;
  settings.vsync = false;
  view->window_ = GlWindow::Open(settings, error);
  if (!view->window_) return nullptr;
  // The real drawable size is kept, because Read() fetches that many pixels.
  view->window_->DrawableSize(view->width_, view->height_);
  view->renderer_ = std::make_unique<GameRenderer>(assetsFolder);
  if (!view->renderer_->Init(error)) return nullptr;
  return view;
}

}  // namespace app
