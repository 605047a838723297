/*
 * Schedules the object's destruction once, on waking, `seconds` ahead.
 */
#include "game/level/RemoveAfter.h"

namespace game {

void RemoveAfter::Fields(fw::FieldVisitor& v) {
  v("seconds", seconds);
}

void RemoveAfter::Awake() {
  scene().Destroy(object(), seconds);
}

}  // namespace game
