#pragma once
// A weak reference to a sequence: a timeline that plays tweens one after another or together,
// with pauses and callbacks. A sequence has an owner, a scene object or component: once the owner
// is destroyed the sequence ends quietly, without callbacks. The timeline is built right after
// tween::Sequence(owner), before the sequence's first frame; the tweens put on it belong to it from
// then on (they run on its clock and stop with it). Its length is the end of its last tween or
// interval.
//
// Inside a sequence each tween's OnComplete runs when its stretch of the timeline is passed,
// once per loop of the sequence; an endless tween plays once. A sequence loops as kRestart
// (every tween back to its start value) or kYoyo (the timeline played backwards, values only:
// callbacks run on forward passes); kIncremental counts as kRestart.

#include <functional>

#include "platform/tween/SequenceEntry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenModes.h"

namespace fw {

struct TweenRecord;
class TweenSystem;

/// Names a sequence of one tween system by id; good for the life of that system's engine.
class SequenceHandle {
 public:
  /// The none handle.
  SequenceHandle() = default;
  /// A handle to the sequence of `id` in `system`.
  SequenceHandle(TweenSystem& system, TweenId id) : system_(&system), id_(id) {}

  /// Puts `tween` after everything so far (after the last tween or interval); its own delay
  /// comes on top.
  SequenceHandle& Append(TweenHandle tween);
  /// Starts `tween` together with the tween placed last; its own delay offsets it.
  SequenceHandle& Join(TweenHandle tween);
  /// Starts `tween` at `atSeconds` on the timeline, plus its own delay.
  SequenceHandle& Insert(float atSeconds, TweenHandle tween);
  /// A pause of `seconds` after everything so far.
  SequenceHandle& AppendInterval(float seconds);
  /// Runs `callback` when the timeline reaches everything so far.
  SequenceHandle& AppendCallback(std::function<void()> callback);
  /// Plays the timeline `loops` times (-1 for ever) in the way of `type`.
  SequenceHandle& SetLoops(int loops, LoopType type = LoopType::kRestart);
  /// Runs on real time instead of game time.
  SequenceHandle& SetIgnoreTimeScale(bool ignore);
  /// Runs `callback` once, after the last loop (after the callbacks of its tweens).
  SequenceHandle& OnComplete(std::function<void()> callback);

  /// Whether the sequence is still playing.
  bool IsActive() const;
  /// Stops the sequence and its tweens where they are; with `complete`, plays the rest of the
  /// timeline at once (the rest of the current loop for an endless one), callbacks included.
  void Kill(bool complete = false);

  /// The id, for the tween system.
  TweenId id() const { return id_; }

 private:
  SequenceHandle& Add(SequencePlacement placement, float seconds, TweenId tween);
  TweenRecord* Record() const;

  TweenSystem* system_ = nullptr;
  TweenId id_;
};

}  // namespace fw
