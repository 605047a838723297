#pragma once
// The program's command line: a sub-command and its options. Bad input is reported with the
// option that was wrong; nothing is guessed.

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the user asked for.
struct CommandLine {
  std::string command = "help";  // help, and the game's commands as they arrive
  std::string dataDir;           // --data-dir: the persistent data folder (default: XDG)
  std::string assetsDir;         // --assets: the assets folder
  std::vector<std::string> rest;
};

/// Parses `args` (without the program name); nullopt and a message naming the bad argument.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

/// The text of --help.
std::string UsageText();

}  // namespace app
