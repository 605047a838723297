/*
 * Keeps a value within a range, shows it by moving the fill's right anchor, and lets a pointer set
 * it. Presses and drags become a fraction of the slider's screen width and pass through
 * SetNormalizedValue to SetValue, which clamps and notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/math/Mathf.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectNode.h"

namespace fw {

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("fillRect", fillRect);
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("value", value_);
}

std::string Slider::ValidateFields() const {
  if (maxValue < minValue) return "a slider's maxValue must not be below its minValue";
  return {};
}

void Slider::SetValue(float value) {
  const float clamped = mathf::Clamp(value, minValue, maxValue);
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateFill();
  // Raised last, so listeners find the value and the fill already updated.
  if (changed) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(mathf::LerpUnclamped(minValue, maxValue, mathf::Clamp01(fraction)));
}

void Slider::Awake() {
  // Values from a scene file or a clone arrive unclamped and without a fill.
  value_ = mathf::Clamp(value_, minValue, maxValue);
  UpdateFill();
}

void Slider::OnPointerDown(const UiPointer& pointer) {
  FollowPointer(pointer);
}

void Slider::OnPointerDrag(const UiPointer& pointer) {
  FollowPointer(pointer);
}

void Slider::UpdateFill() {
  RectNode* fill = fillRect.Get();
  if (!fill) return;
  // Only the horizontal anchors change: a value of 3 in 2..6 puts the right one at 0.25.
  fill->SetAnchors({0.0f, fill->anchorMin().y}, {normalizedValue(), fill->anchorMax().y});
}

void Slider::FollowPointer(const UiPointer& pointer) {
  const RectNode* own = object().GetComponent<RectNode>();
  if (!own) return;
  const Rect area = own->worldRect();
  if (area.width <= 0) return;
  // A pointer dragged past either edge gives a fraction outside 0..1, which SetNormalizedValue
  // clamps to that end.
  SetNormalizedValue((pointer.position.x - area.xMin()) / area.width);
}

}  // namespace fw
