#pragma once
// Follows one level of a sim from its scene load to the next, after every frame: when the
// player started it, when it was decided (the kill that took 95 % of the enemies, or the hit
// that left the hull at zero), what the game made of it (COMPLETED or FAILED), the hull's health
// then, and the kills and cash up to the scene's end (the claim takes the final total). It only
// reads the game.

#include <cstdint>

#include "app/core/LevelEnemies.h"
#include "app/core/LevelResult.h"
#include "game/flow/GameManager.h"

namespace app {

/// The figures of the level being played.
class LevelWatch {
 public:
  /// Starts on the level whose scene has just come up with `manager`, at game time `now`.
  LevelWatch(game::GameManager& manager, double now);

  /// Reads the level after a frame that ended at game time `now`.
  void AfterFrame(double now);
  /// Whether `manager` is still this level's (the scene has not been replaced).
  bool Watches(const game::GameManager* manager) const { return manager == manager_.Get(); }
  /// Whether the game has shown its result (COMPLETED or FAILED).
  bool finished() const { return !result_.outcome.empty(); }
  /// Whether the level has gone `seconds` of game time since its load without a result.
  bool OutOfTime(double now, double seconds) const {
    return !finished() && now - loaded_ >= seconds;
  }
  /// Game seconds since the result was shown (0 before).
  double SinceFinished(double now) const { return finished() ? now - finishedAt_ : 0; }

  /// The level's figures so far; the outcome is "timeout" until the game has shown one.
  LevelResult Result(double now) const;
  int kills() const { return result_.kills; }
  int enemies() const { return result_.enemies; }
  double health() const { return result_.health; }
  int level() const { return result_.level; }
  /// Game seconds played so far (from the menu's tap).
  double Played(double now) const { return started_ ? now - startedAt_ : 0; }

 private:
  fw::Handle<game::GameManager> manager_;
  LevelEnemies enemies_;
  LevelResult result_;
  double loaded_ = 0;
  bool started_ = false;
  double startedAt_ = 0;
  bool decided_ = false;
  double decidedAt_ = 0;
  double finishedAt_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace app
