#pragma once
// The built-in mesh shapes and their names in scene files.

#include <optional>
#include <span>
#include <string_view>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// A built-in mesh: a unit box, a sphere of diameter 1, a capsule and a cylinder of height 2 and
/// diameter 1 along Y, and a 10 x 10 plane facing up; all centred on the origin.
enum class PrimitiveShape { kBox, kSphere, kCapsule, kCylinder, kPlane };

/// The scene-file names: "Box", "Sphere", "Capsule", "Cylinder", "Plane".
std::span<const EnumEntry> EnumEntries(PrimitiveShape);
/// The shape of that scene-file name, or nothing.
std::optional<PrimitiveShape> PrimitiveShapeNamed(std::string_view name);

}  // namespace fw
