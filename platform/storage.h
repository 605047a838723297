#pragma once
// Persistent storage: the data folder and atomic whole-file text IO.

#include "platform/shortcuts/Services.h"
#include "platform/storage/RecordJson.h"
#include "platform/storage/Storage.h"
