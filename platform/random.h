#pragma once
// Random numbers: the engine-wide seeded generator and its saveable state.

#include "platform/random/Random.h"
#include "platform/random/RandomState.h"
