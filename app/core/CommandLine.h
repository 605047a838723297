#pragma once
// The program's command line: a sub-command and its options. Bad input is reported with the
// argument that was wrong; nothing is guessed.

#include <optional>
#include <string>
#include <vector>

#include "app/core/ViewOptions.h"

namespace app {

/// What the user asked for.
struct CommandLine {
  /// help, check (validate every data file), sim (run a level headless), play (the window) or
  /// shot (one frame to a PNG).
  std::string command = "help";
  std::string dataDir;               // --data-dir: the persistent data folder (default: XDG)
  std::string assetsDir;             // --assets: the assets folder
  std::string scene = "PhxControl";  // --scene: the scene sim runs
  int frames = 600;                  // --frames: how many frames sim runs (at 60 per second)
  ViewOptions view;  // play and shot: --size, --fullscreen, --out, --seconds, --seed
};

/// Parses `args` (without the program name); nullopt and a message naming the bad argument.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

/// The text of --help.
std::string UsageText();

}  // namespace app
