#pragma once
// Data files: scenes, templates and data assets by name, and the type registry behind them.

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/fields/DataAsset.h"
