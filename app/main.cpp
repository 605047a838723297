// Ferrowisp's entry point: parse the command line and run what it asks for.

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/CommandLine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto line = app::ParseCommandLine(args, &error);
  if (!line) {
    std::fprintf(stderr, "ferrowisp: %s\n", error.c_str());
    return 2;
  }
  if (line->command == "help") {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  return 0;
}
