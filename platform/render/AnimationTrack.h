#pragma once
// One keyframed property of one node of an animated hierarchy: the local position, the local
// rotation as Euler angles, or the local scale, interpolated linearly between keys. Euler angles
// interpolate per axis, so a turn from 0 to 90 degrees about X passes 45 halfway.

#include <span>
#include <string>
#include <vector>

#include "platform/fields/FieldVisitor.h"
#include "platform/math/Vector3.h"

namespace fw {

class Node;

/// The node placement a track drives; scene files write "localPosition", "localEulerAngles"
/// or "localScale".
enum class AnimatedProperty { kLocalPosition, kLocalEulerAngles, kLocalScale };
std::span<const EnumEntry> EnumEntries(AnimatedProperty);

/// A value at a time of the clip.
struct VectorKeyframe {
  float time = 0.0f;  ///< Seconds from the clip's start.
  Vector3 value;

  void Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
  }
};

/// Keys of one property of the node at `path` below the animated node ("" for the node itself,
/// "Body/Head" for a grandchild).
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::kLocalPosition;
  std::vector<VectorKeyframe> keys;  ///< In increasing time.

  /// The value at `time`: the first key's before it, the last key's after the last, linear
  /// between. A track without keys gives the zero vector.
  Vector3 Evaluate(float time) const;
  /// The time of the last key (0 without keys).
  float length() const { return keys.empty() ? 0.0f : keys.back().time; }
  /// Writes the value at `time` into `node`'s property.
  void Apply(Node& node, float time) const;
  /// Empty when the keys are in increasing time, else the problem.
  std::string Validate() const;

  void Fields(FieldVisitor& v) {
    v("path", path);
    v("property", property);
    v("keys", keys);
  }
};

}  // namespace fw
