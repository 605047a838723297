/*
 * Samples keyframes for one property of a node. Apply asks Evaluate for the value at a time and
 * writes it through the node setter that `property` selects. Evaluate searches by halving and so
 * relies on the key order that Validate checks.
 */
#include "platform/render/AnimationTrack.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace fw {

namespace {
constexpr EnumEntry kProperties[] = {
    {"localPosition", 0}, {"localEulerAngles", 1}, {"localScale", 2}};
}  // namespace

std::span<const EnumEntry> EnumEntries(AnimatedProperty) {
  return kProperties;
}

Vector3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return Vector3::Zero();
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // For a time strictly between the end keys, this finds the first later key, so `next - 1`
  // exists.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const VectorKeyframe& key) { return t < key.time; });
  const VectorKeyframe& b = *next;
  const VectorKeyframe& a = *(next - 1);
  const float span = b.time - a.time;
  // With keys at 1 and 3, time 1.5 gives the fraction 0.25.
  return span > 0 ? Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

void AnimationTrack::Apply(Node& node, float time) const {
  const Vector3 value = Evaluate(time);
  switch (property) {
    case AnimatedProperty::kLocalPosition:
      node.SetLocalPosition(value);
      return;
    case AnimatedProperty::kLocalEulerAngles:
      node.SetLocalEulerAngles(value);
      return;
    case AnimatedProperty::kLocalScale:
      node.SetLocalScale(value);
      return;
  }
}

std::string AnimationTrack::Validate() const {
  for (size_t i = 1; i < keys.size(); ++i) {
    // Equal times pass, which makes the value jump there.
    if (keys[i].time < keys[i - 1].time) {
      return "keys[" + std::to_string(i) + "]: expected times in increasing order";
    }
  }
  return {};
}

}  // namespace fw
