#pragma once
// Colours the tap-tap slider's fill between two colours by its progress and writes the
// progress as a percentage.

#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// The colour and label of the tap-tap power slider.
class TapTapSlider : public fw::Component {
 public:
  FW_COMPONENT(TapTapSlider)

  fw::Handle<fw::Text> powerTxt;
  fw::Color startColor;
  fw::Color endColor;
  fw::Handle<fw::Image> fillImg;

  /// The fill at `progress` between the colours (clamped) and "{0}%" of progress × 100
  /// (not clamped), at least two digits.
  void UpdateColor(float progress);

  void Fields(fw::FieldVisitor& v) override;
};

}  // namespace game
