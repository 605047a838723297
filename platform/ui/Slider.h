#pragma once
// A horizontal bar showing a value between a minimum and a maximum: the fill rect's right
// anchor follows the value, so with zero size delta the fill spans the matching share of its
// parent. An interactable slider also follows a pointer pressed on it, from its rectangle's
// left edge (minimum) to its right edge (maximum); display-only bars set interactable false.

#include <string>

#include "platform/core/OwnedListeners.h"
#include "platform/ui/Selectable.h"

namespace fw {

class RectNode;

/// A value bar with an optional pointer drag.
class Slider final : public Selectable {
 public:
  FW_COMPONENT(Slider)

  /// The bar's fill; its anchors are set from the value.
  Handle<RectNode> fillRect;
  /// The value at the left end.
  float minValue = 0.0f;
  /// The value at the right end.
  float maxValue = 1.0f;
  /// Called with the new value whenever SetValue changes it, while each listener's owner lives;
  /// not copied by cloning.
  OwnedListeners<float> onValueChanged;

  void Fields(FieldVisitor& v) override;
  /// Rejects a maximum below the minimum.
  std::string ValidateFields() const override;

  /// The current value, minValue..maxValue.
  float value() const { return value_; }
  /// Clamps to minValue..maxValue, moves the fill, and tells onValueChanged when it changed.
  void SetValue(float value);
  /// The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  /// SetValue at that fraction (clamped to 0..1) of the range.
  void SetNormalizedValue(float fraction);

 protected:
  void Awake() override;
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerDrag(const UiPointer& pointer) override;

 private:
  void UpdateFill();
  void FollowPointer(const UiPointer& pointer);

  float value_ = 0.0f;
};

}  // namespace fw
