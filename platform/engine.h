#pragma once
// The engine and its project settings.

#include "platform/engine/Engine.h"
#include "platform/engine/ProjectSettings.h"
