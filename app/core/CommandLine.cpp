/*
 * Reads the program's arguments and writes its help text, both from the same two tables: Options
 * says how each option is described and stored, Commands which options each command takes. Parsing
 * goes in two steps, because options may come before the command: first the words and options are
 * gathered, then the command is looked up and each option's setter fills a CommandLine. Help
 * requests branch off between the two steps, so their options are never stored. Errors travel back
 * as a message in `error` with an empty result.
 */
#include "app/core/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace app {
namespace {

using Setter = bool (*)(CommandLine& line, const std::string& value, std::string* error);

// One option: how the help names its value (empty for a flag that takes none), what it does,
// and how it sets the command line.
struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  Setter set;
};

// One command and the options it takes. A command that this build cannot run yet says why.
struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view help;
  // Each name here must also be in Options(), because the help looks it up there and uses the
  // result without a null test.
  std::vector<std::string_view> options;
  // Empty for a command that can run; otherwise the reason that ParseCommandLine reports when it
  // refuses the command.
  std::string_view unavailable;
};

bool SetAssets(CommandLine& line, const std::string& value, std::string*) {
  line.assetsDir = value;
  return true;
}

bool SetDataDir(CommandLine& line, const std::string& value, std::string*) {
  line.dataDir = value;
  return true;
}

bool SetScene(CommandLine& line, const std::string& value, std::string*) {
  // A scene is named without its extension; the file name means the same scene.
  constexpr std::string_view kExtension = ".json";
  // "Arena.json" becomes "Arena". The name must be longer than the extension, so ".json" alone is
  // kept as it is and does not turn into an empty name.
  const bool file =
      value.size() > kExtension.size() &&
      value.compare(value.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
  line.scene = file ? value.substr(0, value.size() - kExtension.size()) : value;
  return true;
}

// Always returns false, so that a caller can set the message and give up in one statement. A null
// `error` drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// A whole number from `min` to `max`, or false and a message naming the option.
bool ReadWhole(const std::string& option, const std::string& value, unsigned long long min,
               unsigned long long max, unsigned long long* out, std::string* error) {
  char* end = nullptr;
  // strtoull reports overflow through errno but does not clear it on success, so a value left from
  // an earlier call would make a good number look bad.
  errno = 0;
  const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
  // The minus sign is tested by hand because strtoull accepts it and wraps around: "-1" would come
  // out as the largest value. The test of `*end` refuses trailing text, as in "12x". `out` is
  // written only once every test has passed.
  if (value.empty() || value[0] == '-' || *end != '\0' || errno != 0 || number < min ||
      number > max) {
    return Fail(error, option + " needs a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", got \"" + value + "\"");
  }
  *out = number;
  return true;
}

// A number of seconds above 0 and at most `max` (written in the message as `maxText`).
bool ReadSeconds(const std::string& option, const std::string& value, double max,
                 const char* maxText, double* out, std::string* error) {
  char* end = nullptr;
  errno = 0;
  const double seconds = std::strtod(value.c_str(), &end);
  // strtod also reads "nan" and "inf". Writing the test as !(seconds > 0) refuses nan, for which
  // every comparison is false, and inf fails the upper limit. The limit itself is allowed: "0.25"
  // passes a maximum of 0.25.
  if (value.empty() || *end != '\0' || errno != 0 || !(seconds > 0) || seconds > max) {
    return Fail(error, option + " needs a number of seconds above 0 and at most " + maxText +
                           ", got \"" + value + "\"");
  }
  *out = seconds;
  return true;
}

bool SetLevels(CommandLine& line, const std::string& value, std::string* error) {
  unsigned long long levels = 0;
  // The upper limit also keeps the number well within an int for the cast below.
  if (!ReadWhole("--levels", value, 1, 100000, &levels, error)) return false;
  line.levels = static_cast<int>(levels);
  return true;
}

bool SetSeed(CommandLine& line, const std::string& value, std::string* error) {
  unsigned long long seed = 0;
  // The whole 64-bit range is allowed, so the comparison with the maximum can never fail here; a
  // number too large is caught by errno in ReadWhole.
  if (!ReadWhole("--seed", value, 0, UINT64_MAX, &seed, error)) return false;
  line.seed = seed;
  // The seed is kept twice because the view options carry their own copy; both must be set
  // together.
  line.view.seed = seed;
  return true;
}

bool SetFrameSeconds(CommandLine& line, const std::string& value, std::string* error) {
  return ReadSeconds("--frame-seconds", value, 0.25, "0.25", &line.frameSeconds, error);
}

bool SetMaxGameSeconds(CommandLine& line, const std::string& value, std::string* error) {
  return ReadSeconds("--max-game-seconds", value, 86400, "86400", &line.maxGameSeconds, error);
}

bool SetJson(CommandLine& line, const std::string&, std::string*) {
  line.json = true;
  return true;
}

// A Setter is not told which option it serves, so the small functions below each pass their
// option's name on to the parser of the view options.
bool SetView(CommandLine& line, const char* option, const std::string& value, std::string* error) {
  return SetViewOption(line.view, option, value, error);
}
bool SetSize(CommandLine& l, const std::string& v, std::string* e) {
  return SetView(l, "--size", v, e);
}
bool SetOut(CommandLine& l, const std::string& v, std::string* e) {
  return SetView(l, "--out", v, e);
}
bool SetSeconds(CommandLine& l, const std::string& v, std::string* e) {
  return SetView(l, "--seconds", v, e);
}
bool SetFullscreen(CommandLine& line, const std::string&, std::string*) {
  line.view.fullscreen = true;
  return true;
}

const std::vector<Option>& Options() {
  // Built on first use and not changed afterwards, so pointers to its elements stay good for the
  // whole run. GivenOption keeps such pointers, and an option given twice is found by comparing
  // them.
  static const std::vector<Option> options = {
      {"--assets", "DIR",
       "read scenes, templates and data from DIR\n(default: the source tree's assets folder)",
       SetAssets},
      {"--data-dir", "DIR", "keep the save file and the analytics log in DIR", SetDataDir},
      {"--scene", "NAME", "the scene to run (default PhxControl)", SetScene},
      {"--levels", "N", "how many levels to play one after another (default 1)", SetLevels},
      {"--seed", "S", "the random seed, a whole number, for runs that repeat (sim: default 1)",
       SetSeed},
      {"--frame-seconds", "F", "the length of one frame in game seconds (default 1/60)",
       SetFrameSeconds},
      {"--max-game-seconds", "T", "give a level up as a timeout after T game seconds (default 600)",
       SetMaxGameSeconds},
      {"--json", "", "one JSON object per level and a summary object, and no progress display",
       SetJson},
      {"--size", "WxH", "the window in points, or the picture in pixels (default 540x960)",
       SetSize},
      {"--fullscreen", "", "play fullscreen (F11 or Alt+Enter toggles it)", SetFullscreen},
      {"--out", "FILE.png", "where the picture goes (required)", SetOut},
      {"--seconds", "T", "game seconds to run (shot: default 8; play: no limit)", SetSeconds},
  };
  return options;
}

const std::vector<Command>& Commands() {
  // The order here is the order of the full help text, and the order of a command's options is the
  // order in which they are listed under it.
  static const std::vector<Command> commands = {
      {"help", "help [COMMAND]", "show this text, or only what COMMAND does and takes", {}, {}},
      {"check",
       "check",
       "load every scene, template and data asset and report the first problem\n"
       "(exit status 1), or that all are good",
       {"--assets"},
       {}},
      {"sim",
       "sim",
       "play levels headless with the autopilot, as fast as the machine allows, and\n"
       "print one line per level and a summary; the save file and the analytics log\n"
       "go to a new temporary folder unless --data-dir names one",
       {"--assets", "--data-dir", "--scene", "--levels", "--seed", "--frame-seconds",
        "--max-game-seconds", "--json"},
       {}},
      {"play",
       "play",
       "play in a window: the mouse or a finger steers and presses, so do WASD or\n"
       "the arrow keys and a gamepad's left stick; Tab picks a button, Enter presses\n"
       "it; Esc pauses; F3 statistics, F4 colliders, F11 fullscreen, F12 a\n"
       "screenshot into the data folder. With no display the autopilot plays\n"
       "headless, with a status line and a screenshot every 10 game seconds",
       {"--assets", "--data-dir", "--scene", "--size", "--fullscreen", "--seconds", "--seed"},
       {}},
      {"shot",
       "shot",
       "let the autopilot play --seconds with no window, then save the frame as PNG",
       {"--assets", "--data-dir", "--scene", "--size", "--out", "--seconds", "--seed"},
       {}},
  };
  return commands;
}

const Option* FindOption(std::string_view name) {
  for (const Option& option : Options()) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

bool Takes(const Command& command, std::string_view option) {
  return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
}

// Writes `label` and `text` in two columns; the text's own line breaks are indented to its
// column.
void Entry(std::string& out, std::string_view indent, std::string_view label,
           std::string_view text) {
  constexpr size_t kTextColumn = 22;
  std::string line = std::string(indent) + std::string(label);
  // Pads the label to column 22, or by two spaces when it is too long for that. "  check" has 7
  // characters and is padded to 22; "    --max-game-seconds T" has 24, so its text starts at 26,
  // while any further lines of that text would still start at 22.
  line.resize(std::max(kTextColumn, line.size() + 2), ' ');
  out += line;
  for (const char c : text) {
    out += c;
    if (c == '\n') out += std::string(kTextColumn, ' ');
  }
  out += '\n';
}

void DescribeCommand(std::string& out, const Command& command) {
  std::string help(command.help);
  // The help shows only this short note; the reason itself appears when someone tries to run the
  // command.
  if (!command.unavailable.empty()) help += " (not in this build yet)";
  Entry(out, "  ", command.synopsis, help);
  for (std::string_view name : command.options) {
    const Option& option = *FindOption(name);
    std::string label(option.name);
    if (!option.value.empty()) label += " " + std::string(option.value);
    Entry(out, "    ", label, option.help);
  }
}

// Options as they were given, before the command they belong to is known.
struct GivenOption {
  // Points into the table of Options() and owns nothing.
  const Option* option;
  std::string value;
};

// Reads the option at args[i] (and its value), advancing i past what it used.
bool ReadOption(const std::vector<std::string>& args, size_t& i, std::vector<GivenOption>& given,
                std::string* error) {
  const std::string& arg = args[i];
  const size_t equals = arg.find('=');
  // Without an equals sign `equals` is npos and the name is the whole argument. "--levels=3"
  // splits at 8 into "--levels" and, further down, "3". Only the first equals sign splits, so a
  // value may contain others.
  const std::string name = arg.substr(0, equals);
  const Option* option = FindOption(name);
  if (!option) return Fail(error, "unknown option " + name + " (see --help)");
  // This compares table entries, not spelling, so "--seed 1 --seed=2" counts as a repeat.
  const bool repeated = std::any_of(given.begin(), given.end(),
                                    [option](const GivenOption& g) { return g.option == option; });
  if (repeated) return Fail(error, name + " is given twice");
  std::string value;
  if (option->value.empty()) {
    // Even "--json=" with nothing after the sign is refused.
    if (equals != std::string::npos) return Fail(error, name + " takes no value");
  } else if (equals != std::string::npos) {
    value = arg.substr(equals + 1);
    if (value.empty()) return Fail(error, name + " needs a non-empty value");
  } else if (i + 1 < args.size()) {
    // The next argument is taken as the value whatever it starts with, so "--seed -1" fails the
    // number test and not as an unknown option. The increment makes the caller's loop skip the
    // value.
    value = args[++i];
    if (value.empty()) return Fail(error, name + " needs a non-empty value");
  } else {
    return Fail(error, name + " needs a value");
  }
  given.push_back({option, std::move(value)});
  return true;
}

// "help sim", "sim --help" and "help sim --help" all explain sim; the other options of a
// --help line are not read.
std::optional<CommandLine> HelpLine(std::vector<std::string> words, bool flag,
                                    const std::vector<GivenOption>& given, std::string* error) {
  // Dropping the leading "help" brings all forms to the same shape: "help sim" and "sim --help"
  // both leave just "sim", and plain "help" leaves nothing. A second word still left, as in "help
  // sim play", is one too many.
  if (!words.empty() && words.front() == "help") words.erase(words.begin());
  CommandLine line;
  if (words.size() > 1) {
    Fail(error, "help takes the name of one command, got \"" + words[1] + "\" too");
    return std::nullopt;
  }
  // Without the flag a stray option is an error, so "help --json" is refused while "sim --json
  // --help" explains sim.
  if (!flag && !given.empty()) {
    Fail(error, "help does not take " + std::string(given.front().option->name));
    return std::nullopt;
  }
  line.topic = words.empty() ? "" : words.front();
  if (!line.topic.empty() && !FindCommand(line.topic)) {
    Fail(error, "unknown command \"" + line.topic + "\" (see --help)");
    return std::nullopt;
  }
  // `command` keeps its default, "help"; only the topic is filled in.
  return line;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
  std::vector<GivenOption> given;
  std::vector<std::string> words;
  bool help = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after the flag, so a later unknown or malformed option is still refused.
      help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      if (!ReadOption(args, i, given, error)) return std::nullopt;
    } else {
      // A lone "-" also lands here, as a word and not an option.
      words.push_back(arg);
    }
  }

  // With no words the command is help, whatever options were given: "--json" alone ends in the
  // message that help does not take --json.
  const std::string name = words.empty() ? "help" : words.front();
  const Command* command = FindCommand(name);
  if (!command) {
    Fail(error, "unknown command \"" + name + "\" (see --help)");
    return std::nullopt;
  }
  // This comes before the test for an unavailable command, so such a command can still be
  // explained.
  if (help || command->name == "help") return HelpLine(std::move(words), help, given, error);
  if (!command->unavailable.empty()) {
    Fail(error, name + ": " + std::string(command->unavailable) + " (see --help)");
    return std::nullopt;
  }
  if (words.size() > 1) {
    Fail(error, "unexpected argument \"" + words[1] + "\" (see --help)");
    return std::nullopt;
  }
  CommandLine line;
  line.command = name;
  for (const GivenOption& g : given) {
    // Whether the command takes the option is tested before its value is read, so "check --levels
    // x" complains about the option and not about the number.
    if (!Takes(*command, g.option->name)) {
      Fail(error, name + " does not take " + std::string(g.option->name) + " (see ferrowisp help " +
                      name + ")");
      return std::nullopt;
    }
    if (!g.option->set(line, g.value, error)) return std::nullopt;
  }
  // Tested after the loop, once all options have been stored; a picture without a file name would
  // have nowhere to go.
  if (line.command == "shot" && line.view.out.empty()) {
    Fail(error, "shot needs --out FILE.png (see ferrowisp help shot)");
    return std::nullopt;
  }
  return line;
}

std::string UsageText(const std::string& command) {
  std::string out = "Ferrowisp - a hovercraft action game\n\n";
  // An empty or unknown name finds no command and falls through to the full list.
  if (const Command* one = FindCommand(command)) {
    out +=
        "usage: ferrowisp " + std::string(one->name) + (one->options.empty() ? "" : " [options]");
    out += "\n\n";
    DescribeCommand(out, *one);
    return out;
  }
  out += "usage: ferrowisp COMMAND [options]\n\n";
  for (const Command& each : Commands()) {
    DescribeCommand(out, each);
    out += '\n';
  }
  out += "An option's value may also follow an equals sign: --levels=3.\n";
  return out;
}

}  // namespace app
