#pragma once
// Time and timed routines: the clock, routines that wait, and static access for game code.

#include "platform/shortcuts/Time.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"
