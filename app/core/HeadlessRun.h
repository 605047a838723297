#pragma once
// `ferrowisp sim`: a level run headless with the autopilot, frame by frame at 60 frames per
// second and no sleeping, then a one-line account of the level's state. It keeps the player's
// own data folder out of it: the save and the analytics log go to a new temporary folder unless
// --data-dir names one.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Runs the scene for the asked frames; 1 and the problem (one line on `err`) when the data
/// folder, the assets or the scene are bad.
int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
