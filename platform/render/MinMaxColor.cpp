/*
 * Turns a colour setting into a concrete colour; only sampling in the two-colour mode takes a
 * random number, so switching a setting's mode shifts the later draws of a seeded run.
 */
#include "platform/render/MinMaxColor.h"

#include "platform/random/Random.h"

namespace fw {

namespace {
constexpr EnumEntry kColorModes[] = {{"Color", 0}, {"TwoColors", 1}};
}  // namespace

std::span<const EnumEntry> EnumEntries(MinMaxColorMode) {
  return kColorModes;
}

Color MinMaxColor::Evaluate(float t) const {
  return mode == MinMaxColorMode::kColor ? color : Color::Lerp(colorMin, colorMax, t);
}

Color MinMaxColor::Sample() const {
  return mode == MinMaxColorMode::kColor ? color : Evaluate(Random::Value());
}

void MinMaxColor::Fields(FieldVisitor& v) {
  v("mode", mode);
  v("color", color);
  v("colorMin", colorMin);
  v("colorMax", colorMax);
}

}  // namespace fw
