#include "app/core/CommandLine.h"

namespace app {
namespace {

bool TakesValue(const std::string& option) { return option == "--data-dir" || option == "--assets"; }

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
      std::string option = arg;
      std::string value;
      const size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        option = arg.substr(0, equals);
        value = arg.substr(equals + 1);
      } else if (TakesValue(option)) {
        if (i + 1 >= args.size()) {
          if (error) *error = option + " needs a value";
          return std::nullopt;
        }
        value = args[++i];
      }
      if (!TakesValue(option)) {
        if (error) *error = "unknown option " + option + " (see --help)";
        return std::nullopt;
      }
      if (value.empty()) {
        if (error) *error = option + " needs a non-empty value";
        return std::nullopt;
      }
      (option == "--data-dir" ? line.dataDir : line.assetsDir) = value;
      continue;
    }
    if (!commandSeen) {
      line.command = arg;
      commandSeen = true;
    } else {
      line.rest.push_back(arg);
    }
  }
  if (line.command == "play") {
    if (error) *error = "play: the game window is not part of this build yet (see --help)";
    return std::nullopt;
  }
  const std::vector<std::string> known = {"help"};
  bool isKnown = false;
  for (const std::string& k : known) isKnown = isKnown || k == line.command;
  if (!isKnown) {
    if (error) *error = "unknown command \"" + line.command + "\" (see --help)";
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
         "\n"
         "options:\n"
         "  --data-dir DIR     keep the save file and logs in DIR (default:\n"
         "                     $XDG_DATA_HOME/ferrowisp or ~/.local/share/ferrowisp)\n"
         "  --assets DIR       read scenes, templates and data from DIR\n";
}

}  // namespace app
