/*
 * Sends each line through the live captures from innermost to outermost, then to stderr and the
 * optional file unless a capture stops it. One mutex guards the capture list, the file and the
 * whole delivery, so a capture cannot be detached while it is receiving.
 */
#include "platform/log/LogRouter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/log/LogCapture.h"

namespace fw::detail {

namespace {

std::string Decorated(LogLevel level, std::string_view line) {
  std::string text;
  if (level == LogLevel::Warning) text = "warning: ";
  if (level == LogLevel::Error) text = "error: ";
  text += line;
  text += '\n';
  return text;
}

}  // namespace

LogRouter& LogRouter::Instance() {
  static LogRouter router;
  return router;
}

void LogRouter::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(mutex_);
  // With outer A not echoing and inner B echoing, B receives the line first, then A, and the
  // return below keeps it from stderr.
  for (auto it = captures_.rbegin(); it != captures_.rend(); ++it) {
    (*it)->Receive(level, line);
    if ((*it)->echo_ == LogCapture::Echo::No) return;
  }
  const std::string text = Decorated(level, line);
  // One write per line keeps lines from two threads from interleaving mid-line.
  std::fwrite(text.data(), 1, text.size(), stderr);
  if (file_) {
    std::fwrite(text.data(), 1, text.size(), file_.get());
    std::fflush(file_.get());  // the last lines before a crash are the ones that matter
  }
}

bool LogRouter::SetFile(const std::string& path, std::string* error) {
  // Opened into a local before the lock, so a failure leaves the current file in use. An empty
  // path leaves this null, which turns file output off.
  std::unique_ptr<std::FILE, FileCloser> file;
  if (!path.empty()) {
    file.reset(std::fopen(path.c_str(), "a"));
    if (!file) {
      if (error) *error = "cannot open log file '" + path + "': " + std::strerror(errno);
      return false;
    }
  }
  const std::lock_guard lock(mutex_);
  // Closes the earlier file under the lock, when no Write can be using it.
  file_ = std::move(file);
  return true;
}

void LogRouter::Attach(LogCapture* capture) {
  const std::lock_guard lock(mutex_);
  captures_.push_back(capture);
}

void LogRouter::Detach(LogCapture* capture) {
  const std::lock_guard lock(mutex_);
  captures_.erase(std::remove(captures_.begin(), captures_.end(), capture), captures_.end());
}

}  // namespace fw::detail
