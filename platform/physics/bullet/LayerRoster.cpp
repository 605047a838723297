/*
 * Lists colliders by layer and counts those on a mask. Each slot stores its layer and its position
 * in that layer's list, so Drop needs no search; Place and Drop keep these and the running total
 * in step.
 */
#include "platform/physics/bullet/LayerRoster.h"

#include <bit>

#include "platform/physics/bullet/ColliderSlot.h"

namespace fw::detail {

void LayerRoster::Place(ColliderSlot& slot, int layer) {
  if (slot.rosterLayer == layer) return;
  Drop(slot);
  std::vector<ColliderSlot*>& list = layers_[static_cast<size_t>(layer)];
  slot.rosterLayer = layer;
  slot.rosterIndex = list.size();
  list.push_back(&slot);
  ++total_;
}

void LayerRoster::Drop(ColliderSlot& slot) {
  if (slot.rosterLayer < 0) return;
  std::vector<ColliderSlot*>& list = layers_[static_cast<size_t>(slot.rosterLayer)];
  ColliderSlot* last = list.back();
  // The last entry fills the gap, so order isn't kept. If the slot is itself last, this changes
  // nothing.
  list[slot.rosterIndex] = last;
  last->rosterIndex = slot.rosterIndex;
  list.pop_back();
  slot.rosterLayer = -1;
  --total_;
}

size_t LayerRoster::CountOn(uint32_t mask) const {
  // Most rays and sweeps take every layer but one or two: count the ones they leave out.
  if (std::popcount(mask) > kLayerCount / 2) return total_ - CountOnEach(~mask);
  return CountOnEach(mask);
}

size_t LayerRoster::CountOnEach(uint32_t mask) const {
  size_t count = 0;
  // Clears the lowest set bit each round: mask 0b1010 adds layer 1, then layer 3.
  for (uint32_t rest = mask; rest != 0; rest &= rest - 1) {
    count += layers_[static_cast<size_t>(std::countr_zero(rest))].size();
  }
  return count;
}

}  // namespace fw::detail
