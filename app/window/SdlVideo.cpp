#include "app/window/SdlVideo.h"

#include <SDL.h>

#include "app/render/DriverAllocations.h"

namespace app {

SdlVideo::~SdlVideo() {
  const DriverAllocations unchecked;
  SDL_Quit();
}

std::unique_ptr<SdlVideo> SdlVideo::Start(bool offscreen, std::string* error) {
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches arrive as touches; the mouse events SDL would make up from them are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const DriverAllocations unchecked;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("SDL video: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // Controllers are optional: a machine without them still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string driver = name ? name : "";
  video->hasDisplay_ = driver != "offscreen" && driver != "dummy";
  return video;
}

}  // namespace app
