/*
 * Ignores the reward value and exposes the images as a field.
 */
#include "game/ui/PlusOne.h"

namespace game {

void PlusOne::ShowValue(int32_t /*value*/) {}

void PlusOne::Fields(fw::FieldVisitor& v) {
  v("images", images);
}

}  // namespace game
