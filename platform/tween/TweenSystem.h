#pragma once
// Runs every tween and sequence of the engine. Records live in a pool and are reused, so a
// running tween costs no allocation per frame; game code names them through TweenHandle and
// SequenceHandle ids, which read as ended once their record is gone.
//
// Timing: the engine calls Update once per frame, in the tween phase. A record created during
// a frame first advances in the next frame's Update, so a tween of 0.5 s made at game time T
// completes in the first frame at or after T + 0.5. Start values are taken when a tween really
// starts, after its delay.
//
// Safety: callbacks may create, kill and complete tweens, and kill the whole system's tweens.
// Ended records stay in their slots until the sweep at the end of Update, so nothing a callback
// does can pull a record from under the code that called it. A tween whose target is destroyed
// ends quietly, without callbacks, the next time it would touch the target.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/tween/TweenRecord.h"

namespace fw {

class Clock;

/// The engine's tween runner.
class TweenSystem {
 public:
  /// Tweens of the scenes that `clock` runs: a record first advances in a later frame than the
  /// one that made it.
  explicit TweenSystem(const Clock& clock) : clock_(clock) {}
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// Advances every record created before this frame: by `deltaTime` (game time), or by
  /// `unscaledDeltaTime` for those that ignore the time scale.
  void Update(float deltaTime, float unscaledDeltaTime);
  /// Ends every record without completing it (no callbacks, values stay); used when a scene
  /// is unloaded.
  void KillAll();

  // The plumbing behind the handles and the tween:: shortcuts.

  /// A new pending record of `property` on `target` (none for sequences and callbacks), to be
  /// filled in by the caller; it first advances in the next frame.
  TweenRecord& Create(TweenProperty property, HandleId target, float duration);
  /// The record of `id` while it has not ended, or nullptr.
  TweenRecord* Find(TweenId id);
  /// Ends a record; with `complete` it first jumps to its end value (the end of the current
  /// loop for an endless one) and runs its completion. Nothing happens to an ended record.
  void Kill(TweenId id, bool complete);
  /// Kills every record that animates `target`, inside sequences too; returns how many.
  int KillTarget(HandleId target, bool complete);
  /// Places an entry on a sequence's timeline; the sequence must not have started yet.
  void AddToSequence(TweenId sequence, const SequenceEntry& entry);

  /// Records that have not ended, sequences and the tweens inside them included.
  size_t liveCount() const;

 private:
  /// Where a tween is for a given time of its own, delay excluded.
  struct Progress {
    int loop = 0;
    float t = 0.0f;  ///< 0..1 through the loop, before easing and direction
    bool finished = false;
  };

  uint64_t CurrentFrame() const;
  void Advance(TweenRecord& record, double step);
  void AdvanceSequence(TweenRecord& sequence, double step);
  void Start(TweenRecord& record, Referenceable* target);
  Progress ProgressAt(const TweenRecord& record, double playTime) const;
  void Write(TweenRecord& record, Referenceable* target, const Progress& progress);
  void LayOut(TweenRecord& sequence);
  void SweepForward(TweenRecord& sequence, double position);
  void SweepBackward(TweenRecord& sequence, double position);
  void Touch(TweenRecord& child, double localTime, bool forward);
  void BeginPass(TweenRecord& sequence, bool backward);
  void FinishSequence(TweenRecord& sequence);
  void Complete(TweenRecord& record);
  void End(TweenRecord& record);
  void Notify(TweenRecord& record);
  double Span(const TweenRecord& record) const;
  void Recycle();
  void Free(TweenRecord& record);

  /// Whether the record has an owner and it was destroyed: then it ends without callbacks.
  static bool OwnerGone(const TweenRecord& record);

  const Clock& clock_;
  std::deque<TweenRecord> pool_;  // a deque, so records keep their address as the pool grows
  std::vector<uint32_t> free_;
  std::vector<uint32_t> running_;  // the records Update drives, in creation order
  int depth_ = 0;                  // > 0 inside Update or a callback: slots are not reused then
};

}  // namespace fw
