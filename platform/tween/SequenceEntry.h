#pragma once
// One entry of a sequence's timeline, as the sequence keeps it.

#include <cstdint>

#include "platform/tween/TweenId.h"

namespace fw {

/// How a sequence places one entry on its timeline.
enum class SequencePlacement : uint8_t { kAppend, kJoin, kInsert, kInterval };

/// One entry of a sequence: a record placed on its timeline, or an interval.
struct SequenceEntry {
  SequencePlacement placement = SequencePlacement::kAppend;
  float seconds = 0.0f;  ///< the time of an insert, the length of an interval
  TweenId tween;         ///< none for an interval
  double start = 0.0;    ///< where the record itself starts (after its delay), once laid out
};

}  // namespace fw
