/*
 * Sets up the windowed game and hands it to the frame loop, or plays headless when SDL does not
 * start or has no real display. Video, window, renderer and engine are locals built in that order,
 * so on return they are destroyed in reverse: the engine goes first and SDL last, after the GL
 * objects and their window.
 */
#include "app/window/PlayCommand.h"

#include "app/core/GameEngine.h"
#include "app/window/GlWindow.h"
#include "app/window/HeadlessPlay.h"
#include "app/window/LevelStart.h"
#include "app/window/PlayWindow.h"
#include "app/window/SdlVideo.h"
#include "platform/input.h"
#include "platform/log.h"

namespace app {

int RunPlay(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::string error;
  auto video = SdlVideo::Start(false, &error);
  if (!video || !video->hasDisplay()) {
    video.reset();  // the headless run starts SDL again on its offscreen driver
    return RunHeadlessPlay(line, out, err);
  }
  WindowSettings settings;
  settings.width = line.view.width;
  settings.height = line.view.height;
  settings.fullscreen = line.view.fullscreen;
  auto window = GlWindow::Open(settings, &error);
  if (!window) {
    err << "ferrowisp: play: " << error << "\n";
    return 1;
  }
  fw::Log("RENDER: " + window->Description());
  GameRenderer renderer(AssetsFolder(line));
  if (!renderer.Init(&error)) {
    err << "ferrowisp: play: " << error << "\n";
    return 1;
  }
  int w = 0, h = 0;
  window->DrawableSize(w, h);
  // Pixels, not the window size asked for: on a high-density display an 800x600 window may have
  // 1600x1200 of them. Set before the scene is built.
  fw::Screen::SetSize(w, h);
  auto engine = StartLevel(line, &error);
  if (!engine) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  return RunWindowLoop(*engine, *window, renderer, out, err);
}

}  // namespace app
