/*
 * Opens the offscreen view, sizes the engine's screen to it and starts the level, stopping with a
 * message at the first step that fails.
 */
#include "app/window/OffscreenLevel.h"

#include <ostream>
#include <string>

#include "app/core/GameEngine.h"
#include "app/window/LevelStart.h"
#include "platform/input.h"

namespace app {

std::optional<OffscreenLevel> OpenOffscreenLevel(const CommandLine& line, const char* command,
                                                 std::ostream& err) {
  std::string error;
  OffscreenLevel level;
  level.view = OffscreenView::Open(line.view.width, line.view.height, AssetsFolder(line), &error);
  if (!level.view) {
    err << "ferrowisp: " << command << ": " << error << "\n";
    return std::nullopt;
  }
  // Set before StartLevel, so that anything built with the scene sees the final size. The size is
  // the view's own, which may differ from the one asked for.
  fw::Screen::SetSize(level.view->width(), level.view->height());
  level.engine = StartLevel(line, &error);
  if (!level.engine) {
    err << "ferrowisp: " << error << "\n";
    return std::nullopt;
  }
  return level;
}

}  // namespace app
