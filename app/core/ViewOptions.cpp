#include "app/core/ViewOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

bool ParseSize(const std::string& value, int& width, int& height) {
  const size_t x = value.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  const long w = std::strtol(value.c_str(), &end, 10);
  if (end != value.c_str() + x || errno != 0) return false;
  const long h = std::strtol(value.c_str() + x + 1, &end, 10);
  if (*end != '\0' || errno != 0 || x + 1 == value.size()) return false;
  if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

bool IsViewValueOption(const std::string& option) {
  return option == "--size" || option == "--out" || option == "--seconds" || option == "--seed";
}

bool IsViewFlag(const std::string& option) {
  return option == "--fullscreen";
}

bool SetViewFlag(ViewOptions& options, const std::string& option) {
  if (option != "--fullscreen") return false;
  options.fullscreen = true;
  return true;
}

bool SetViewOption(ViewOptions& options, const std::string& option, const std::string& value,
                   std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = option + " needs " + what + ", got \"" + value + "\"";
    return false;
  };
  if (option == "--size") {
    if (!ParseSize(value, options.width, options.height)) {
      return fail("WIDTHxHEIGHT in pixels, each 16 to 8192");
    }
  } else if (option == "--out") {
    options.out = value;
  } else if (option == "--seconds") {
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(value.c_str(), &end);
    if (*end != '\0' || errno != 0 || !std::isfinite(seconds) || seconds < 0 || seconds > 1e6) {
      return fail("a number of seconds from 0 to 1000000");
    }
    options.seconds = seconds;
  } else if (option == "--seed") {
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || value.front() == '-') return fail("a whole number");
    options.seed = static_cast<uint64_t>(seed);
  } else {
    if (error) *error = "unknown option " + option;
    return false;
  }
  return true;
}

const char* ViewCommandsText() {
  return "  play               open the game window and play (mouse, touch, keyboard or\n"
         "                     gamepad); with no display, run the autopilot headless instead,\n"
         "                     with a live status line and a screenshot every 10 game seconds\n"
         "  shot               run the autopilot for --seconds game seconds with no window and\n"
         "                     write the last frame as PNG to --out\n";
}

const char* ViewOptionsText() {
  return "  --size WxH         play and shot: window or picture size (default 540x960)\n"
         "  --fullscreen       play fullscreen (F11 or Alt+Enter toggles it)\n"
         "  --out FILE.png     the picture shot writes (required for shot)\n"
         "  --seconds T        game seconds shot runs (default 8); play stops after T\n"
         "  --seed S           the random seed, for repeatable runs\n"
         "\n"
         "in the window: Esc pauses; the mouse or a finger steers and presses; WASD or the\n"
         "arrow keys (or a gamepad's left stick) steer; Tab picks a button, Enter presses it;\n"
         "F3 statistics, F4 colliders, F11 fullscreen, F12 screenshot into the data folder\n";
}

}  // namespace app
