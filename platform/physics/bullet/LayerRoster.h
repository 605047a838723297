#pragma once
// The colliders of each layer. A query whose layers hold only a few colliders (the vehicles'
// watch for the player, a ground ray on the ground layer) tests those few directly, instead of
// walking the broadphase past every collider near it on other layers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/fields/LayerMask.h"

namespace fw::detail {

struct ColliderSlot;

/// Live colliders listed by layer, each once.
class LayerRoster {
 public:
  /// Lists the slot under `layer`, moving it from the layer it was under.
  void Place(ColliderSlot& slot, int layer);
  /// Takes the slot off its layer's list.
  void Drop(ColliderSlot& slot);
  /// How many colliders the layers of `mask` hold.
  size_t CountOn(uint32_t mask) const;
  /// The colliders of one layer, in no particular order.
  const std::vector<ColliderSlot*>& On(int layer) const {
    return layers_[static_cast<size_t>(layer)];
  }

 private:
  size_t CountOnEach(uint32_t mask) const;

  std::array<std::vector<ColliderSlot*>, kLayerCount> layers_;
  size_t total_ = 0;  // over every layer
};

}  // namespace fw::detail
