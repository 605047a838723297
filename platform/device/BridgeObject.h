#pragma once
// An owned reference to an object of the platform runtime, made by a DeviceBridge. It releases
// the object when it goes away, also when a later bridge call throws, so no reference leaks.

#include <cstdint>

namespace fw {

class DeviceBridge;

/// A move-only reference to a platform object; the default one is null.
class BridgeObject {
 public:
  BridgeObject() = default;
  ~BridgeObject() { Reset(); }
  BridgeObject(const BridgeObject&) = delete;
  BridgeObject& operator=(const BridgeObject&) = delete;
  BridgeObject(BridgeObject&& other) noexcept;
  BridgeObject& operator=(BridgeObject&& other) noexcept;

  /// Whether it refers to an object (false for a null result).
  explicit operator bool() const { return id_ != 0; }
  /// The bridge's number for the object; 0 for null.
  uint64_t id() const { return id_; }
  /// Releases the object now; the reference becomes null.
  void Reset() noexcept;

 private:
  friend class DeviceBridge;
  BridgeObject(DeviceBridge& bridge, uint64_t id) : bridge_(id ? &bridge : nullptr), id_(id) {}

  DeviceBridge* bridge_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace fw
