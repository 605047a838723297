#pragma once
// Easing curves: how a tween's progress (0..1 of its time) maps to the share of the change
// already made. Every curve starts exactly at 0 and ends exactly at 1, so a finished tween sits
// exactly on its end value.

namespace fw {

/// The easing curves a tween can use.
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kOutBack,  ///< overshoots the end a little, then settles on it
  kFlash,    ///< blinks between start and end a few times, ending on the end
};

/// The curve every tween uses until told otherwise: a smooth ease-out.
inline constexpr Ease kDefaultEase = Ease::kOutQuad;

/// The eased share of the change at progress `t` (clamped to 0..1). Evaluate(e, 0) is 0 and
/// Evaluate(e, 1) is 1 exactly, for every curve.
float Evaluate(Ease ease, float t);

}  // namespace fw
