#pragma once
// Programmer errors: a broken invariant stops the program with a message naming the place.
// Bad data at a boundary (files, flags) is never asserted; it is validated and reported.

namespace fw::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace fw::detail

/// Checks an invariant in every build type; `message` says what the caller did wrong.
#define FW_ASSERT(condition, message)                                      \
  do {                                                                     \
    if (!(condition)) {                                                    \
      ::fw::detail::AssertFailed(#condition, message, __FILE__, __LINE__); \
    }                                                                      \
  } while (false)
