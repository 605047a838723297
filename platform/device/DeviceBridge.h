#pragma once
// Our small door to the runtime of the device platform, for the few device services the game
// offers (the soft keyboard's height). It reaches the engine's player objects on the platform
// side (the current activity, its player, the player's view and its soft-input dialog) and
// calls the platform's own classes and methods by name. Every object it hands out is a
// BridgeObject that releases itself. A call the platform refuses throws DeviceBridgeError.
//
// The process-wide bridge is the desktop one unless a port or a test installs another.

#include <cstdint>
#include <string_view>

#include "platform/device/BridgeObject.h"
#include "platform/device/DeviceBridgeError.h"

namespace fw {

/// The platform runtime, seen through a handful of calls.
class DeviceBridge {
 public:
  /// The platform's rectangle class, made empty and filled by getWindowVisibleDisplayFrame.
  static constexpr std::string_view kRectClass = "android.graphics.Rect";

  virtual ~DeviceBridge() = default;

  /// The bridge in use: the one installed by SetCurrent, else the desktop bridge.
  static DeviceBridge& Current();
  /// Installs a bridge (it must outlive its use); nullptr goes back to the desktop bridge.
  static void SetCurrent(DeviceBridge* bridge);

  /// The current activity, a static field of the engine's player class.
  virtual BridgeObject CurrentActivity() = 0;
  /// The activity's field that holds the engine's player object.
  virtual BridgeObject PlayerOf(const BridgeObject& activity) = 0;
  /// The player's view; null when it has none.
  virtual BridgeObject PlayerViewOf(const BridgeObject& player) = 0;
  /// The player's dialog that carries the text input line; null when it has none.
  virtual BridgeObject SoftInputDialogOf(const BridgeObject& player) = 0;

  /// A new object of a platform class, made with no arguments.
  virtual BridgeObject New(std::string_view className) = 0;
  /// Calls a method without arguments that returns an object (null for a null result).
  virtual BridgeObject CallObject(const BridgeObject& target, std::string_view method) = 0;
  /// Calls a method without arguments that returns an int.
  virtual int32_t CallInt(const BridgeObject& target, std::string_view method) = 0;
  /// Calls a method that takes one object and returns nothing.
  virtual void CallVoid(const BridgeObject& target, std::string_view method,
                        const BridgeObject& argument) = 0;

 protected:
  /// A BridgeObject owning the bridge's object `id` (0 gives null).
  BridgeObject Wrap(uint64_t id) { return BridgeObject(*this, id); }
  /// Frees object `id`; called once per object by its BridgeObject.
  virtual void Release(uint64_t id) noexcept = 0;

 private:
  friend class BridgeObject;
};

}  // namespace fw
