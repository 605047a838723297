#pragma once
// The engine log: plain lines to stderr or a log file, and captures for tests.

#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"
