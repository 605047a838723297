#pragma once
// The sim's output on standard output: a line per level and a summary, as text for people or,
// with --json, one JSON object per line for programs. Nothing else goes there, so the output
// can be piped.

#include <ostream>

#include "app/core/LevelResult.h"

namespace app {

/// Writes the level lines and the summary.
class SimReport {
 public:
  SimReport(std::ostream& out, bool json) : out_(out), json_(json) {}

  /// The line of one level.
  void Level(const LevelResult& result);
  /// The closing summary over every level written.
  void Summary(double wallSeconds, double gameSeconds);

  int won() const { return won_; }
  int lost() const { return lost_; }

 private:
  std::ostream& out_;
  bool json_;
  int won_ = 0;
  int lost_ = 0;
  int timedOut_ = 0;
};

}  // namespace app
