#pragma once
// Reading and writing the value a tween animates. The timing lives in the tween system; these
// only know, for each property, where the start value comes from and how a point between start
// and end is written back.

#include "platform/tween/TweenRecord.h"

namespace fw {

/// Takes the start values of `record` from `target` (a node for the node properties), at the
/// moment the tween starts. A look-at also fixes its end rotation here.
void TakeStartValues(TweenRecord& record, Referenceable& target);

/// Writes the value at eased progress `eased` (0 is the start, 1 the end) of loop `loop`
/// (counted from 0; an incremental tween adds one change per loop) to `target`.
void WriteProgress(TweenRecord& record, Referenceable& target, float eased, int loop);

}  // namespace fw
