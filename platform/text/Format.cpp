#include "platform/text/Format.h"

#include "platform/core/Assert.h"

namespace fw::text {

namespace {

// Reads "{N}" at `open`; returns the argument index and moves `end` past the closing brace, or
// returns -1 when the placeholder is malformed or too large to name an argument.
long long ReadPlaceholder(std::string_view pattern, size_t open, size_t& end) {
  size_t i = open + 1;
  long long index = 0;
  const size_t firstDigit = i;
  for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i) {
    if (i - firstDigit >= 9) return -1;
    index = index * 10 + (pattern[i] - '0');
  }
  if (i == firstDigit || i == pattern.size() || pattern[i] != '}') return -1;
  end = i + 1;
  return index;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      FW_ASSERT(doubled, "Format: a lone '}' in the pattern; write '}}' for a brace");
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (doubled) {
      out += c;
      i += 2;
      continue;
    }
    size_t end = i;
    const long long index = ReadPlaceholder(pattern, i, end);
    FW_ASSERT(index >= 0 && static_cast<size_t>(index) < args.size(),
              "Format: malformed placeholder, or no argument for its number");
    args[static_cast<size_t>(index)].AppendTo(out);
    i = end;
  }
  return out;
}

}  // namespace fw::text
