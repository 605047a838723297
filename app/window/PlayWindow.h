#pragma once
// The window's frame loop: SDL events in, one engine frame with the real frame time, the frame
// shown, the rate capped at the game's target. Escape, losing focus and going to the background
// pause the game: the engine stops stepping, the last frame stays under "PAUSED", and resuming
// (Escape, Enter or a tap) continues exactly there. F3 statistics, F4 colliders, F11 or
// Alt+Enter fullscreen, F12 a screenshot into the data folder.

#include <ostream>

#include "app/render/GameRenderer.h"
#include "app/window/GlWindow.h"
#include "platform/engine.h"

namespace app {

/// Runs the game in `window` until it is closed; 0 on a clean quit, 1 on a fatal error.
int RunWindowLoop(fw::Engine& engine, GlWindow& window, GameRenderer& renderer, std::ostream& out,
                  std::ostream& err);

}  // namespace app
