/*
 * Answers device calls where no platform exists. The activity and the player are fixed ids with
 * nothing behind them, the view and the dialog are null, and calls by class or method name throw.
 * A caller can thus walk from activity to player and then finds nothing to measure.
 */
#include "platform/device/DesktopDeviceBridge.h"

#include <string>

namespace fw {

namespace {
// Both ids are nonzero because Wrap turns 0 into null. Release does nothing here, so the same id
// may be handed out repeatedly.
constexpr uint64_t kActivity = 1;
constexpr uint64_t kPlayer = 2;

[[noreturn]] void NoPlatform(std::string_view what) {
  throw DeviceBridgeError("no platform runtime on desktop for " + std::string(what));
}
}  // namespace

BridgeObject DesktopDeviceBridge::CurrentActivity() {
  return Wrap(kActivity);
}

BridgeObject DesktopDeviceBridge::PlayerOf(const BridgeObject& activity) {
  if (!activity) throw DeviceBridgeError("PlayerOf called on a null activity");
  return Wrap(kPlayer);
}

BridgeObject DesktopDeviceBridge::PlayerViewOf(const BridgeObject& /*player*/) {
  return {};
}

BridgeObject DesktopDeviceBridge::SoftInputDialogOf(const BridgeObject& /*player*/) {
  return {};
}

BridgeObject DesktopDeviceBridge::New(std::string_view className) {
  NoPlatform(className);
}

BridgeObject DesktopDeviceBridge::CallObject(const BridgeObject& /*target*/,
                                             std::string_view method) {
  NoPlatform(method);
}

int32_t DesktopDeviceBridge::CallInt(const BridgeObject& /*target*/, std::string_view method) {
  NoPlatform(method);
}

void DesktopDeviceBridge::CallVoid(const BridgeObject& /*target*/, std::string_view method,
                                   const BridgeObject& /*argument*/) {
  NoPlatform(method);
}

}  // namespace fw
