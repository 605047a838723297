#pragma once
// `ferrowisp shot`: the autopilot plays the level for --seconds game seconds with no window,
// and the last frame is written as PNG.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Game seconds a shot runs when --seconds is not given.
inline constexpr double kDefaultShotSeconds = 8.0;

/// Runs the shot; 0 on success, 1 and the reason on `err` otherwise.
int RunShot(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
