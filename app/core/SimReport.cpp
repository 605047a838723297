/*
 * Writes each LevelResult as one line and keeps the tallies that the closing line reports. Level
 * counts the outcome before it chooses between JSON and text, so the tallies are the same in both
 * formats and Summary belongs after the last level. The ordered JSON object keeps its keys in the
 * order they are set here.
 */
#include "app/core/SimReport.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace app {
namespace {

// Figures rounded to what they mean, so the JSON shows 128.42 rather than 128.41666666666666.
// Dividing by a whole number gives the double nearest the decimal.
double Rounded(double value, double perUnit) {
  // A perUnit of 100 keeps two decimals: 128.4167 becomes 12841.67, rounds to 12842 and divides
  // back to 128.42.
  return std::round(value * perUnit) / perUnit;
}

std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void SimReport::Level(const LevelResult& r) {
  if (r.outcome == "won") {
    ++won_;
  } else if (r.outcome == "lost") {
    ++lost_;
  } else {
    // Every outcome but the two above lands here, so the three tallies always add up to the levels
    // written.
    ++timedOut_;
  }
  if (json_) {
    nlohmann::ordered_json line;
    line["level"] = r.level;
    line["outcome"] = r.outcome;
    line["gameSeconds"] = Rounded(r.gameSeconds, 100);
    line["kills"] = r.kills;
    line["enemies"] = r.enemies;
    line["cash"] = r.cash;
    line["coins"] = Rounded(r.coins, 100);
    line["weaponLevel"] = r.weaponLevel;
    line["healthLevel"] = r.healthLevel;
    // A fraction from 0 to 1 needs more decimals than the seconds: 0.98764 is written as 0.9876,
    // where the text line shows 99%.
    line["health"] = Rounded(r.health, 10000);
    line["frames"] = r.frames;
    line["wallSeconds"] = Rounded(r.wallSeconds, 1000);
    out_ << line.dump() << "\n";
    return;
  }
  char text[256];
  // The minimum widths keep the columns of successive levels aligned; a larger figure widens its
  // column instead of being cut.
  std::snprintf(text, sizeof text,
                "level %-3d %-7s %7.2f s  kills %3d/%-3d  cash %4d  coins %5.0f  weapon %d  "
                "health %d  hull %3.0f%%  %6llu frames  %.2f s",
                r.level, r.outcome.c_str(), r.gameSeconds, r.kills, r.enemies, r.cash, r.coins,
                r.weaponLevel, r.healthLevel, r.health * 100,
                static_cast<unsigned long long>(r.frames), r.wallSeconds);
  out_ << text << "\n";
}

void SimReport::Summary(double wallSeconds, double gameSeconds) {
  if (json_) {
    nlohmann::ordered_json line;
    line["summary"] = true;
    line["levelsWon"] = won_;
    line["levelsLost"] = lost_;
    line["wallSeconds"] = Rounded(wallSeconds, 1000);
    line["gameSeconds"] = Rounded(gameSeconds, 100);
    out_ << line.dump() << "\n";
    return;
  }
  const int levels = won_ + lost_ + timedOut_;
  out_ << levels << (levels == 1 ? " level: " : " levels: ") << won_ << " won, " << lost_
       << " lost, " << timedOut_ << " timed out; " << Printed("%.1f", gameSeconds)
       << " s of game time in " << Printed("%.2f", wallSeconds) << " s";
  // The ratio is left out when no wall time was measured, which would divide by zero. 120 game
  // seconds in 0.5 s print as 240x.
  if (wallSeconds > 0) out_ << " (" << Printed("%.0f", gameSeconds / wallSeconds) << "x real time)";
  out_ << "\n";
}

}  // namespace app
