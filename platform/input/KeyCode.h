#pragma once
// The keyboard keys the game and the app read. A window source maps its own key codes onto
// these; keys outside the list are not reported.

#include <cstddef>

namespace fw {

/// A physical key, named by its US layout label.
// clang-format off
enum class KeyCode {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kUp, kDown, kLeft, kRight,
  kSpace, kEscape, kReturn, kTab, kBackspace,
  kLeftShift, kRightShift, kLeftControl, kRightControl, kLeftAlt, kRightAlt,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kCount  ///< Not a key: the number of keys.
};
// clang-format on

/// The number of keys, for tables indexed by KeyCode.
inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::kCount);

}  // namespace fw
