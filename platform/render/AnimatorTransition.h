#pragma once
// A move from one animator state to another.

#include <string>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// Leaves state `from` (empty: whichever state plays, except `to` itself) for state `to` when
/// `trigger` is set; a transition without a trigger leaves `from` once its clip has played
/// through.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string trigger;

  void Fields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("trigger", trigger);
  }
};

}  // namespace fw
