#pragma once
// Layers are numbered 0..31; a mask holds one bit per layer. Their names live in the project
// settings.

#include <cstdint>

namespace fw {

/// The layer every object starts on.
inline constexpr int kDefaultLayer = 0;
/// Objects on this layer are left out of the default ray-cast mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kLayerCount = 32;

/// A set of layers.
struct LayerMask {
  uint32_t value = 0;

  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0}; }
  static constexpr LayerMask Of(int layer) { return {1u << static_cast<uint32_t>(layer)}; }
  /// Every layer but the ignore-ray-cast one: what ray casts and overlaps use by default.
  static constexpr LayerMask DefaultRaycastLayers() {
    return {~(1u << static_cast<uint32_t>(kIgnoreRaycastLayer))};
  }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1u << static_cast<uint32_t>(layer))) != 0;
  }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.value | b.value}; }
};

}  // namespace fw
