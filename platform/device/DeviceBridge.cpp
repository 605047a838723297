/*
 * Keeps one unowned pointer to the installed bridge and falls back to a desktop bridge, built on
 * first use, while that pointer is null.
 */
#include "platform/device/DeviceBridge.h"

#include "platform/device/DesktopDeviceBridge.h"

namespace fw {

namespace {
DeviceBridge*& Installed() {
  static DeviceBridge* installed = nullptr;
  return installed;
}
}  // namespace

DeviceBridge& DeviceBridge::Current() {
  static DesktopDeviceBridge desktop;
  DeviceBridge* installed = Installed();
  return installed ? *installed : desktop;
}

void DeviceBridge::SetCurrent(DeviceBridge* bridge) {
  Installed() = bridge;
}

}  // namespace fw
