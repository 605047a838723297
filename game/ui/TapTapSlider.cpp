/*
 * Turns progress into a fill colour and a label: 0.05 reads "05%" and 0.5 reads "50%". Both
 * handles must be set.
 */
#include "game/ui/TapTapSlider.h"

#include "platform/text.h"

namespace game {

void TapTapSlider::UpdateColor(float progress) {
  fillImg->color = fw::Color::Lerp(startColor, endColor, progress);
  powerTxt->text = fw::text::Format("{0}%", fw::text::FormatNumber(progress * 100.0f, "00"));
}

void TapTapSlider::Fields(fw::FieldVisitor& v) {
  v("powerTxt", powerTxt);
  v("startColor", startColor);
  v("endColor", endColor);
  v("fillImg", fillImg);
}

}  // namespace game
