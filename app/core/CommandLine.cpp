#include "app/core/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace app {
namespace {

constexpr std::array<const char*, 5> kCommands = {"help", "check", "sim", "play", "shot"};
constexpr std::array<const char*, 4> kValueOptions = {"--data-dir", "--assets", "--scene",
                                                      "--frames"};

bool IsOneOf(const std::string& word, const auto& list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool SetOption(CommandLine& line, const std::string& option, const std::string& value,
               std::string* error) {
  if (value.empty()) {
    if (error) *error = option + " needs a non-empty value";
    return false;
  }
  if (IsViewValueOption(option)) return SetViewOption(line.view, option, value, error);
  if (option == "--data-dir") {
    line.dataDir = value;
  } else if (option == "--assets") {
    line.assetsDir = value;
  } else if (option == "--scene") {
    line.scene = value;
  } else {
    char* end = nullptr;
    errno = 0;
    const long frames = std::strtol(value.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || frames < 1 || frames > 10'000'000) {
      if (error) *error = "--frames needs a whole number from 1 to 10000000, got \"" + value + "\"";
      return false;
    }
    line.frames = static_cast<int>(frames);
  }
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
  CommandLine line;
  bool commandSeen = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.command = "help";
      commandSeen = true;
      continue;
    }
    if (arg.rfind("--", 0) == 0) {
      const size_t equals = arg.find('=');
      const std::string option = arg.substr(0, equals);
      if (equals == std::string::npos && SetViewFlag(line.view, option)) continue;
      if (!IsOneOf(option, kValueOptions) && !IsViewValueOption(option)) {
        if (error) *error = "unknown option " + option + " (see --help)";
        return std::nullopt;
      }
      std::string value;
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        if (error) *error = option + " needs a value";
        return std::nullopt;
      }
      if (!SetOption(line, option, value, error)) return std::nullopt;
      continue;
    }
    if (commandSeen) {
      if (error) *error = "unexpected argument \"" + arg + "\" (see --help)";
      return std::nullopt;
    }
    if (!IsOneOf(arg, kCommands)) {
      if (error) *error = "unknown command \"" + arg + "\" (see --help)";
      return std::nullopt;
    }
    line.command = arg;
    commandSeen = true;
  }
  if (line.command == "shot" && line.view.out.empty()) {
    if (error) *error = "shot needs --out FILE.png";
    return std::nullopt;
  }
  return line;
}

std::string UsageText() {
  return "Ferrowisp - a hovercraft action game\n"
         "\n"
         "usage: ferrowisp [command] [options]\n"
         "\n"
         "commands:\n"
         "  help               show this text\n"
         "  check              load every scene, template and data file and report the first\n"
         "                     problem (exit status 1), or that all are good\n"
         "  sim                run a level headless with the autopilot and print how it went\n" +
         std::string(ViewCommandsText()) +
         "  test               (./ferrowisp only) build and run every test\n"
         "\n"
         "options:\n"
         "  --data-dir DIR     keep the save file and logs in DIR (default:\n"
         "                     $XDG_DATA_HOME/ferrowisp or ~/.local/share/ferrowisp)\n"
         "  --assets DIR       read scenes, templates and data from DIR\n"
         "  --scene NAME       the scene sim, play and shot run (default PhxControl)\n"
         "  --frames N         how many frames of 1/60 s sim runs (default 600)\n" +
         ViewOptionsText();
}

}  // namespace app
