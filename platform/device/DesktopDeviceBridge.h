#pragma once
// The device bridge of desktop builds: there is a player but no platform view and no soft-input
// dialog, so nothing measures a soft keyboard and its height reads as 0. Calls into platform
// classes fail, as there are none.

#include "platform/device/DeviceBridge.h"

namespace fw {

/// A bridge with no platform behind it.
class DesktopDeviceBridge final : public DeviceBridge {
 public:
  BridgeObject CurrentActivity() override;
  BridgeObject PlayerOf(const BridgeObject& activity) override;
  /// Always null.
  BridgeObject PlayerViewOf(const BridgeObject& player) override;
  /// Always null.
  BridgeObject SoftInputDialogOf(const BridgeObject& player) override;
  /// Throws DeviceBridgeError.
  BridgeObject New(std::string_view className) override;
  /// Throws DeviceBridgeError.
  BridgeObject CallObject(const BridgeObject& target, std::string_view method) override;
  /// Throws DeviceBridgeError.
  int32_t CallInt(const BridgeObject& target, std::string_view method) override;
  /// Throws DeviceBridgeError.
  void CallVoid(const BridgeObject& target, std::string_view method,
                const BridgeObject& argument) override;

 protected:
  void Release(uint64_t /*id*/) noexcept override {}
};

}  // namespace fw
