#pragma once
// Tween shortcuts for the UI: a canvas group's alpha and a slider's value, on the tween module
// with its default ease. They end quietly once their component is destroyed, and
// tween::Kill(component) finds them.

#include "platform/tween/TweenHandle.h"

namespace fw {

class CanvasGroup;
class Slider;

namespace tween {

/// Fades `group`'s alpha to `to` over `duration` seconds.
TweenHandle Fade(CanvasGroup& group, float to, float duration);
/// Moves `slider`'s value to `to` through Slider::SetValue; `snapping` rounds every step to a
/// whole number.
TweenHandle Value(Slider& slider, float to, float duration, bool snapping = false);

}  // namespace tween
}  // namespace fw
