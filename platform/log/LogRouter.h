#pragma once
// Internal to the log: decides where each line goes. Used by Log.cpp and LogCapture.cpp only.

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace fw {
class LogCapture;
}

namespace fw::detail {

/// The one place that routes lines to the live captures, stderr and the log file.
class LogRouter {
 public:
  /// The program's router.
  static LogRouter& Instance();

  /// Delivers one line to the innermost capture (and on outwards while captures echo), or to
  /// stderr and the log file when no capture takes it.
  void Write(LogLevel level, std::string_view line);
  /// Replaces the log file; an empty path closes it.
  bool SetFile(const std::string& path, std::string* error);
  /// Makes `capture` the innermost capture.
  void Attach(LogCapture* capture);
  /// Removes `capture`, wherever it is in the nesting.
  void Detach(LogCapture* capture);

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::mutex mutex_;
  std::vector<LogCapture*> captures_;  // outermost first; each removes itself before it dies
  std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace fw::detail
