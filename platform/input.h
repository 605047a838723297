#pragma once
// Input: touches, the pointer and mouse buttons, keys, named axes and the screen size, fed by an
// input source (the window, or a script in tests and the autopilot).

#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/Touch.h"
#include "platform/shortcuts/Services.h"
