/*
 * Keeps one status row on a terminal by returning to its start and erasing it before each write,
 * with no newline, so Show overwrites the last text and Clear leaves the row empty.
 */
#include "app/core/ProgressLine.h"

#include <unistd.h>

#include <cstdio>

namespace app {
namespace {

constexpr std::chrono::milliseconds kRefresh{100};

}  // namespace

bool StderrIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

void ProgressLine::Show(int level, double gameSeconds, int kills, int enemies, double health) {
  if (!enabled_) return;
  const auto now = std::chrono::steady_clock::now();
  // Testing shown_ first lets the first line after a Clear appear at once.
  if (shown_ && now - last_ < kRefresh) return;
  last_ = now;
  char text[128];
  std::snprintf(text, sizeof text, "\r\033[Klevel %d  %6.1f s  kills %d/%d  health %3.0f%%", level,
                gameSeconds, kills, enemies, health * 100);
  err_ << text << std::flush;
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  err_ << "\r\033[K" << std::flush;
  shown_ = false;
}

}  // namespace app
