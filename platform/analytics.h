#pragma once
// The local analytics service and its recorded events.

#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/shortcuts/Services.h"
