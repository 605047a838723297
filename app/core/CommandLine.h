#pragma once
// The program's command line: a command and its options. One table says which options each
// command takes; an option it does not take, an option given twice, a bad value or a word too
// many is refused with the argument that was wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ViewOptions.h"

namespace app {

/// What the user asked for.
struct CommandLine {
  /// help, check (validate every data file), sim (play levels headless), play (the window) or
  /// shot (one frame to a PNG).
  std::string command = "help";
  /// For help: the command to explain; empty for all of them.
  std::string topic;
  std::string dataDir;               // --data-dir: the persistent data folder
  std::string assetsDir;             // --assets: the assets folder
  std::string scene = "PhxControl";  // --scene: the scene sim, play and shot run
  int levels = 1;                    // --levels: how many levels sim plays
  uint64_t seed = 1;                 // --seed: the random seed of sim (also in `view`)
  double frameSeconds = 1.0 / 60.0;  // --frame-seconds: sim's fixed frame length
  double maxGameSeconds = 600;       // --max-game-seconds: when sim gives a level up
  bool json = false;                 // --json: sim prints JSON lines
  ViewOptions view;  // play and shot: --size, --fullscreen, --out, --seconds, --seed
};

/// Parses `args` (without the program name); nullopt and a one-line message naming the bad
/// argument. --help (or -h) anywhere asks for the help of the command given.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

/// The text of --help: every command with its options, or only `command`'s.
std::string UsageText(const std::string& command = {});

}  // namespace app
