/*
 * Ties Text's members and TextAlignment's values to the names they are stored under.
 */
#include "platform/ui/Text.h"

namespace fw {
namespace {

// The numbers follow TextAlignment's declaration order, so the two lists must change together.
constexpr EnumEntry kAlignments[] = {
    {"UPPER_LEFT", 0},  {"UPPER_CENTER", 1},  {"UPPER_RIGHT", 2},
    {"MIDDLE_LEFT", 3}, {"MIDDLE_CENTER", 4}, {"MIDDLE_RIGHT", 5},
    {"LOWER_LEFT", 6},  {"LOWER_CENTER", 7},  {"LOWER_RIGHT", 8},
};

}  // namespace

std::span<const EnumEntry> EnumEntries(TextAlignment) {
  return kAlignments;
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("font", font);
}

}  // namespace fw
