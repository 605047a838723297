#pragma once
// A virtual stick. While a pointer that went down on it is held, Horizontal() and Vertical()
// give the pointer's offset from the stick's origin as -1..1 values: the offset divided by
// movementRange, clamped to the unit circle, 0 within deadZone of the origin, and rescaled so
// the output grows from 0 at the dead zone's edge to 1 at the range's edge. At rest both are 0.
//
// The origin is where the pointer went down (kFloating) or the centre of the stick's rectangle
// (kFixed). The stick takes presses through a raycast-target graphic on its object or below
// it, usually a transparent Image spanning its rectangle. Its first child is its base, which
// game code may move under the finger; an optional handle is moved by the deflection as a knob.
//
// Stretched over the whole screen (the game's set-up), a floating stick turns every press that
// lands on no control drawn above it into a stick centred on the finger; buttons drawn above it
// (later in the hierarchy) keep their presses, and so does any other raycast-target graphic
// drawn above it, so decorative HUD graphics over it should have raycastTarget off.

#include <span>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Selectable.h"

namespace fw {

class RectNode;

/// Where the stick measures from.
enum class JoystickMode {
  kFloating,  ///< From where the pointer went down.
  kFixed,     ///< From the centre of the stick's rectangle.
};
/// Scene-file names: FLOATING, FIXED.
std::span<const EnumEntry> EnumEntries(JoystickMode);

/// An on-screen joystick.
class OnScreenJoystick final : public Selectable {
 public:
  FW_COMPONENT(OnScreenJoystick)

  /// The offset that gives full deflection, in the stick's own units (the canvas's reference
  /// units when nothing between is scaled).
  float movementRange = 100.0f;
  /// The share of movementRange, 0..1, around the origin that reads as 0.
  float deadZone = 0.1f;
  /// Where the offset is measured from.
  JoystickMode mode = JoystickMode::kFloating;
  /// An optional knob, placed at the clamped offset from its anchor point while held.
  Handle<RectNode> handle;

  void Fields(FieldVisitor& v) override;
  /// Rejects a movementRange that is not above 0 and a deadZone outside 0..1.
  std::string ValidateFields() const override;

  /// -1 (left) .. 1 (right).
  float Horizontal() const { return axes_.x; }
  /// -1 (down) .. 1 (up).
  float Vertical() const { return axes_.y; }
  /// Both axes.
  Vector2 axes() const { return axes_; }
  /// Whether a pointer is holding the stick.
  bool held() const { return held_; }
  /// The RectNode of the first child (the base), or nullptr.
  RectNode* base() const;

 protected:
  void OnDisable() override;
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerDrag(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool overThis) override;

 private:
  void Follow(Vector2 pointer);
  void Rest();

  bool held_ = false;
  Vector2 origin_;
  Vector2 axes_;
};

}  // namespace fw
