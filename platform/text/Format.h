#pragma once
// Composite format strings with numbered placeholders: Format("{0}/{1}", 3, 10) -> "3/10".

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/FormatArg.h"

namespace fw::text {

/// Replaces every "{N}" in `pattern` with the text of argument N (see FormatArg for how each
/// kind of argument is written); "{{" and "}}" stand for single braces. A placeholder that is
/// malformed or names a missing argument is a programmer error: it asserts in debug builds and
/// is left in the result unchanged in release builds.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

/// Format("LEVEL {0}", 3) -> "LEVEL 3"; Format("{0}%", 12.5f) -> "12.5%".
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

}  // namespace fw::text
