#pragma once
// Collects log lines for tests. While a capture lives, every line goes to it instead of stderr
// and the log file; with captures nested, the innermost one (the last made) receives them.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace fw {

namespace detail {
class LogRouter;
}

/// RAII collector of log lines; not copyable or movable, as the log refers to it while it lives.
class LogCapture {
 public:
  /// Whether captured lines are also passed on to where they would have gone without this
  /// capture (an outer capture, or stderr and the log file).
  enum class Echo { No, Yes };

  /// Starts collecting.
  explicit LogCapture(Echo echo = Echo::No);
  /// Stops collecting; later lines go where they went before this capture.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The collected lines in order, as written (without the level prefixes).
  std::vector<std::string> lines() const;
  /// The collected lines of one level, in order.
  std::vector<std::string> lines(LogLevel level) const;
  /// Whether any collected line contains `text`.
  bool Contains(std::string_view text) const;
  /// Forgets the lines collected so far.
  void Clear();

 private:
  friend class detail::LogRouter;

  struct Entry {
    LogLevel level;
    std::string text;
  };

  const Echo echo_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;

  void Receive(LogLevel level, std::string_view line);
};

}  // namespace fw
