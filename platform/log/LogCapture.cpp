/*
 * Buffers log lines in memory for as long as the object lives. The constructor registers it with
 * the router, which then pushes lines in through Receive until the destructor removes it. Readers
 * get copies, and the capture's own mutex lets lines arrive from other threads meanwhile.
 */
#include "platform/log/LogCapture.h"

#include "platform/log/LogRouter.h"

namespace fw {

LogCapture::LogCapture(Echo echo) : echo_(echo) {
  // Comes after the members are built, since another thread may deliver a line at once.
  detail::LogRouter::Instance().Attach(this);
}

LogCapture::~LogCapture() {
  detail::LogRouter::Instance().Detach(this);
}

std::vector<std::string> LogCapture::lines() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) {
    if (entry.level == level) texts.push_back(entry.text);
  }
  return texts;
}

bool LogCapture::Contains(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  for (const Entry& entry : entries_) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
}

// Runs under the router's mutex, so the lock order is router first, then capture.
void LogCapture::Receive(LogLevel level, std::string_view line) {
  const std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(line)});
}

}  // namespace fw
