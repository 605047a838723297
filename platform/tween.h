#pragma once
// Tweening: node placement, any float or vector, eases, delays, loops, completion callbacks and
// sequences, run by the engine once per frame in its tween phase.

#include "platform/tween/Ease.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenModes.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
