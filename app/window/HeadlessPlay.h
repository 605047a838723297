#pragma once
// Play with no display: the autopilot plays the level at real speed, a one-line status shows
// how it goes (rewritten in place on a terminal), and a screenshot is saved every 10 game
// seconds into a folder named at the start. It stops after --seconds, or on Ctrl+C.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Game seconds between two screenshots.
inline constexpr double kHeadlessShotSeconds = 10.0;

/// Runs the autopilot offscreen; 0 when it stopped cleanly, 1 and the reason otherwise.
int RunHeadlessPlay(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
