#pragma once
// The UI canvas: screen-space canvases of rect nodes, labels, images, sliders, canvas groups,
// buttons and the on-screen joystick; the event system that ray-casts screen points against
// them and routes the pointer; tweens of group alpha and slider value. A model only: the
// renderer draws it from Canvas::InDrawOrder and Canvas::ForEachGraphic.

#include "platform/shortcuts/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiRaycastResult.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
