/*
 * Draws a number setting or gives its upper bound; the constant mode takes no random number.
 */
#include "platform/render/MinMaxFloat.h"

#include <algorithm>

#include "platform/random/Random.h"

namespace fw {

namespace {
constexpr EnumEntry kFloatModes[] = {{"Constant", 0}, {"TwoConstants", 1}};
}  // namespace

std::span<const EnumEntry> EnumEntries(MinMaxFloatMode) {
  return kFloatModes;
}

float MinMaxFloat::Sample() const {
  return mode == MinMaxFloatMode::kConstant ? constant : Random::Range(min, max);
}

float MinMaxFloat::Max() const {
  // The bounds may be given in either order: min 5 and max 2 still give 5.
  return mode == MinMaxFloatMode::kConstant ? constant : std::max(min, max);
}

void MinMaxFloat::Fields(FieldVisitor& v) {
  v("mode", mode);
  v("constant", constant);
  v("min", min);
  v("max", max);
}

}  // namespace fw
