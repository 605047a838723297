#pragma once
// `ferrowisp sim`: a level run headless with the autopilot, frame by frame at 60 frames per
// second and no sleeping, then a one-line summary.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Runs the scene for the asked frames; 1 and the problem when the scene or a file is bad.
int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
