#pragma once
// Device services' platform side: the bridge to the device platform's runtime (desktop and
// scripted ones included) and facts about the running build.

#include "platform/device/BridgeObject.h"
#include "platform/device/DesktopDeviceBridge.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/DeviceBridgeError.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/ScriptedDeviceBridge.h"
