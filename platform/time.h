#pragma once
// Time and timed routines: the clock, routines that wait, and static access for game code.

#include "platform/time/Clock.h"
#include "platform/time/Routine.h"
#include "platform/shortcuts/Time.h"
