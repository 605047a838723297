#pragma once
// The engine and its project settings.

#include "platform/assets/ProjectSettings.h"
#include "platform/engine/Engine.h"
#include "platform/shortcuts/Services.h"
