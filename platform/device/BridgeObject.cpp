/*
 * Moves a bridge id between holders by emptying the source, so that only the last holder releases
 * it.
 */
#include "platform/device/BridgeObject.h"

#include <utility>

#include "platform/device/DeviceBridge.h"

namespace fw {

BridgeObject::BridgeObject(BridgeObject&& other) noexcept
    : bridge_(std::exchange(other.bridge_, nullptr)), id_(std::exchange(other.id_, 0)) {}

BridgeObject& BridgeObject::operator=(BridgeObject&& other) noexcept {
  // Without this check a self-move would release the object and leave the reference null.
  if (this != &other) {
    Reset();
    bridge_ = std::exchange(other.bridge_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void BridgeObject::Reset() noexcept {
  if (bridge_ && id_) bridge_->Release(id_);
  bridge_ = nullptr;
  id_ = 0;
}

}  // namespace fw
