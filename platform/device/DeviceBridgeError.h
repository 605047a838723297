#pragma once
// The failure of a call through the device bridge.

#include <stdexcept>
#include <string>

namespace fw {

/// Thrown by a device bridge call that the platform runtime refused (an unknown class or
/// method, a call on a null object). Callers let it pass on; the bridge objects made on the way
/// are released as the stack unwinds.
class DeviceBridgeError : public std::runtime_error {
 public:
  explicit DeviceBridgeError(const std::string& what) : std::runtime_error("DEVICE: " + what) {}
};

}  // namespace fw
