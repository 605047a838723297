#pragma once
// A weak reference to one running tween, returned by the tween:: shortcuts. Its setters chain
// and are meant for right after creation, before the tween starts; every call is harmless once
// the tween has ended (or when the handle names none). A handle is good for the life of the
// engine whose tween system made it.

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenModes.h"

namespace fw {

struct TweenRecord;
class TweenSystem;

/// Names a tween of one tween system by id.
class TweenHandle {
 public:
  /// The none handle.
  TweenHandle() = default;
  /// A handle to the tween of `id` in `system`.
  TweenHandle(TweenSystem& system, TweenId id) : system_(&system), id_(id) {}

  /// The easing curve (the default is kDefaultEase).
  TweenHandle& SetEase(Ease ease);
  /// Waits `seconds` before starting; the start value is taken after the wait. The delay
  /// comes once, before the first loop.
  TweenHandle& SetDelay(float seconds);
  /// Plays `loops` times (-1 for ever) in the way of `type`. An endless tween never completes.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::kRestart);
  /// Rounds every written value to whole numbers.
  TweenHandle& SetSnapping(bool snap);
  /// Runs on real time instead of game time.
  TweenHandle& SetIgnoreTimeScale(bool ignore);
  /// Runs `callback` once, when the tween completes (not when it is killed).
  TweenHandle& OnComplete(std::function<void()> callback);

  /// Whether the tween is still running or waiting out its delay.
  bool IsActive() const;
  /// Stops the tween where it is; with `complete`, jumps to its end value and runs OnComplete.
  void Kill(bool complete = false);

  /// The id, for the tween system and sequences.
  TweenId id() const { return id_; }
  /// The system that runs the tween; null for the none handle.
  TweenSystem* system() const { return system_; }

 private:
  TweenRecord* Record() const;

  TweenSystem* system_ = nullptr;
  TweenId id_;
};

}  // namespace fw
