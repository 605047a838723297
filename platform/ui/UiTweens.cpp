#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace fw::tween {

// The tween system calls the getter and setter only while the target lives, so they may hold
// plain references.

TweenHandle Fade(CanvasGroup& group, float to, float duration) {
  return Float(
      group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, to,
      duration);
}

TweenHandle Value(Slider& slider, float to, float duration, bool snapping) {
  return Float(
             slider, [&slider] { return slider.value(); },
             [&slider](float value) { slider.SetValue(value); }, to, duration)
      .SetSnapping(snapping);
}

}  // namespace fw::tween
