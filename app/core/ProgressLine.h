#pragma once
// The sim's live progress on standard error: one line (level, game time, kills of total,
// health) rewritten in place a few times a second. It is only shown on a terminal, and never
// with --json, so piped output stays clean.

#include <chrono>
#include <ostream>

namespace app {

/// A self-overwriting status line.
class ProgressLine {
 public:
  /// Shows on `err` only when `enabled`.
  ProgressLine(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  /// Rewrites the line, at most ten times a second.
  void Show(int level, double gameSeconds, int kills, int enemies, double health);
  /// Wipes the line, so the next output starts on a clean one.
  void Clear();

 private:
  std::ostream& err_;
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_;
};

/// Whether standard error is a terminal.
bool StderrIsTerminal();

}  // namespace app
