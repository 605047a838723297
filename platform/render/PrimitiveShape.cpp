/*
 * Maps shape names to enum values through one table; the match is exact and case-sensitive, so
 * "box" or an empty name yields no shape.
 */
#include "platform/render/PrimitiveShape.h"

namespace fw {

namespace {
constexpr EnumEntry kShapes[] = {
    {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}};
}  // namespace

std::span<const EnumEntry> EnumEntries(PrimitiveShape) {
  return kShapes;
}

std::optional<PrimitiveShape> PrimitiveShapeNamed(std::string_view name) {
  for (const EnumEntry& entry : kShapes) {
    if (entry.name == name) return static_cast<PrimitiveShape>(entry.value);
  }
  return std::nullopt;
}

}  // namespace fw
