/*
 * Checks the text of one command-line option and stores it in ViewOptions. SetViewOption picks the
 * branch by the option's name, and each branch validates before it writes, so a rejected value
 * leaves the options as they were.
 */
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
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good size.
  errno = 0;
  const long w = std::strtol(value.c_str(), &end, 10);
  // The width must end exactly at the x, so "54a0x960" fails; "x960" passes here as 0 and fails
  // the range check.
  if (end != value.c_str() + x || errno != 0) return false;
  const long h = std::strtol(value.c_str() + x + 1, &end, 10);
  if (*end != '\0' || errno != 0 || x + 1 == value.size()) return false;
  // Compared while still long, so the casts to int below cannot change the value.
  if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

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
    // strtod also reads "nan" and "inf"; a NaN would slip through both range comparisons, hence
    // the finite test.
    if (*end != '\0' || errno != 0 || !std::isfinite(seconds) || seconds < 0 || seconds > 1e6) {
      return fail("a number of seconds from 0 to 1000000");
    }
    options.seconds = seconds;
  } else {
    if (error) *error = "unknown option " + option;
    return false;
  }
  return true;
}

}  // namespace app
