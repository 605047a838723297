#pragma once
// `ferrowisp play`: the game in a window. On a machine with no display it says so in one line
// and lets the autopilot play headless instead (see HeadlessPlay).

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Plays until the window is closed; 0 on a clean quit, 1 and the reason on `err` otherwise.
int RunPlay(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
