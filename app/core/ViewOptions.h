#pragma once
// The options of the commands that draw: `play` (the window) and `shot` (one frame to a PNG).

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// How `play` and `shot` draw.
struct ViewOptions {
  int width = 540;  ///< --size WxH: the window in points, the picture in pixels (portrait).
  int height = 960;
  bool fullscreen = false;        ///< --fullscreen
  std::string out;                ///< --out FILE.png: where shot writes
  std::optional<double> seconds;  ///< --seconds T: game seconds shot runs, or play's limit
  std::optional<uint64_t> seed;   ///< --seed S: the random seed
};

/// Sets the option `option` ("--size") from its value; false and a message naming the bad value.
bool SetViewOption(ViewOptions& options, const std::string& option, const std::string& value,
                   std::string* error);

}  // namespace app
