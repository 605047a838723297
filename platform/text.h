#pragma once
// Text formats: shortest round-trip floats, numbered-placeholder format strings, zero-padded
// and rounded whole numbers. Locale independent; everything lives in fw::text.

#include "platform/math/Rounding.h"
#include "platform/text/FloatText.h"
#include "platform/text/Format.h"
#include "platform/text/FormatArg.h"
#include "platform/text/NumberFormat.h"
