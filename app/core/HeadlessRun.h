#pragma once
// `ferrowisp sim`: levels played headless by the autopilot, one after another exactly as a
// player's would follow (level end, result panel, claim, shop, battle, scene reload, the save
// file carrying the progress), on a fixed frame length and a seed, with no sleeping. It prints
// a line per level and a summary (SimReport), and keeps the player's own data folder out of
// it: the save and the analytics log go to a new temporary folder unless --data-dir names one.
// The same seed gives the same lines, wall-clock seconds apart.

#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

/// Plays `line.levels` levels; 1 and the problem (one line on `err`) when the data folder, the
/// assets or the scene are bad.
int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace app
