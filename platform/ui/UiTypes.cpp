/*
 * Makes the UI's component classes known to the registry passed in, with one templated call for
 * each class. A new UI component needs its own call here, or this function leaves it unregistered.
 */
#include "platform/assets/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fw {

/// Registers the UI canvas components.
void RegisterUiTypes(TypeRegistry& types) {
  types.RegisterComponent<Canvas>();
  types.RegisterComponent<RectNode>();
  types.RegisterComponent<CanvasGroup>();
  types.RegisterComponent<Text>();
  types.RegisterComponent<Image>();
  types.RegisterComponent<Button>();
  types.RegisterComponent<Slider>();
  types.RegisterComponent<OnScreenJoystick>();
}

}  // namespace fw
