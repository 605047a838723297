#pragma once
// One pooled tween or sequence, as the tween system keeps it. Game code never sees records; it
// holds TweenHandle and SequenceHandle, which name a record by its id.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SequenceEntry.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenModes.h"

namespace fw {

/// What a record animates.
enum class TweenProperty : uint8_t {
  kPosition,   ///< a node's world position
  kPositionX,  ///< one axis of a node's world position (likewise Y and Z)
  kPositionY,
  kPositionZ,
  kLocalPosition,     ///< a node's local position
  kEulerAngles,       ///< a node's world rotation through its Euler angles (whole turns count)
  kLocalEulerAngles,  ///< the same for the local rotation
  kRotation,          ///< a node's world rotation, the shortest way
  kLocalRotation,     ///< the same for the local rotation
  kLookAt,            ///< a node's world rotation toward a point, the shortest way
  kLocalScale,        ///< a node's local scale
  kFloat,             ///< any float through a getter and a setter
  kVector,            ///< any vector through a getter and a setter
  kCallback,          ///< no value: a sequence's callback, run as the record's completion
  kSequence,          ///< a timeline of other records
};

/// Where a record is in its life.
enum class TweenState : uint8_t {
  kPending,   ///< created; has not advanced yet, or is waiting out its delay
  kPlaying,   ///< start values taken, moving
  kPassDone,  ///< inside a looping sequence: finished for the sequence's current loop
  kEnded,     ///< completed or killed; the slot is freed at the next sweep
};

/// The state of one tween or sequence.
struct TweenRecord {
  TweenId id;
  TweenProperty property = TweenProperty::kFloat;
  TweenState state = TweenState::kPending;
  /// What is animated: its liveness is checked before every write, and tween::Kill finds it.
  HandleId target;
  /// Who the record's callbacks belong to, when that is not the target (a sequence's owner):
  /// once it is destroyed the record ends quietly, without callbacks.
  HandleId owner;
  /// The sequence that owns this record, or none for a record the system runs itself.
  TweenId parent;
  /// The engine frame that created it: it first advances in a later frame.
  uint64_t createdFrame = 0;

  // Settings.
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;  ///< -1 for ever
  LoopType loopType = LoopType::kRestart;
  Ease ease = kDefaultEase;
  bool snapping = false;
  bool ignoreTimeScale = false;

  // Values: vectors (a float uses x), rotations, and the up direction of a look-at.
  Vector3 from;
  Vector3 to;
  Quaternion fromRotation;
  Quaternion toRotation;
  Vector3 up = Vector3::Up();
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Vector3()> getVector;
  std::function<void(Vector3)> setVector;
  std::function<void()> onComplete;

  // Progress.
  bool started = false;    ///< start values taken
  double elapsed = 0.0;    ///< own time so far, delay included (a sequence's: its timeline time)
  int completedLoops = 0;  ///< a sequence's finished loops

  // A sequence's timeline.
  std::vector<SequenceEntry> entries;
  double length = 0.0;   ///< one loop of the timeline, once laid out
  double sweptTo = 0.0;  ///< the timeline position the last pass reached
};

}  // namespace fw
