// Ferrowisp's entry point: parse the command line and run what it asks for.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/core/AssetCheck.h"
#include "app/core/CommandLine.h"
#include "app/core/HeadlessRun.h"
#include "app/window/PlayCommand.h"
#include "app/window/ShotCommand.h"

// The chosen command's return value becomes the exit status. A command line that does not parse
// runs nothing: its message goes to standard error and the status is 2.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto line = app::ParseCommandLine(args, &error);
  if (!line) {
    std::cerr << "ferrowisp: " << error << "\n";
    return 2;
  }
  if (line->command == "check") return app::CheckAssets(*line, std::cout, std::cerr);
  if (line->command == "sim") return app::RunHeadless(*line, std::cout, std::cerr);
  if (line->command == "play") return app::RunPlay(*line, std::cout, std::cerr);
  if (line->command == "shot") return app::RunShot(*line, std::cout, std::cerr);
  // Reached when the command is none of the four above; the usage text counts as ordinary output,
  // with status 0.
  std::cout << app::UsageText(line->topic);
  return 0;
}
