/*
 * Turns a held pointer's offset from an origin into two axis values and moves an optional knob to
 * match. A press fixes the origin, drags re-measure from it through Follow, and both release and
 * disabling end in Rest, which clears the axes and centres the knob.
 */
#include "platform/ui/OnScreenJoystick.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectNode.h"

namespace fw {
namespace {

constexpr EnumEntry kJoystickModes[] = {{"FLOATING", 0}, {"FIXED", 1}};

}  // namespace

std::span<const EnumEntry> EnumEntries(JoystickMode) {
  return kJoystickModes;
}

void OnScreenJoystick::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("movementRange", movementRange);
  v("deadZone", deadZone);
  v("mode", mode);
  v("handle", handle);
}

std::string OnScreenJoystick::ValidateFields() const {
  if (!(movementRange > 0)) return "a joystick's movementRange must be above 0";
  // A dead zone of 1 would make the divisor 1 - deadZone in Follow zero.
  if (!(deadZone >= 0 && deadZone < 1)) return "a joystick's deadZone lies in 0..1 (1 excluded)";
  return {};
}

RectNode* OnScreenJoystick::base() const {
  if (node().childCount() == 0) return nullptr;
  return node().child(0).object().GetComponent<RectNode>();
}

void OnScreenJoystick::OnDisable() {
  Rest();
}

void OnScreenJoystick::OnPointerDown(const UiPointer& pointer) {
  held_ = true;
  origin_ = pointer.pressPosition;
  if (mode == JoystickMode::kFixed) {
    if (const RectNode* own = object().GetComponent<RectNode>())
      origin_ = own->worldRect().center();
  }
  Follow(pointer.position);
}

void OnScreenJoystick::OnPointerDrag(const UiPointer& pointer) {
  // After OnDisable has put the stick to rest, further drags are ignored until a new press.
  if (held_) Follow(pointer.position);
}

void OnScreenJoystick::OnPointerUp(const UiPointer& /*pointer*/, bool /*overThis*/) {
  Rest();
}

void OnScreenJoystick::Follow(Vector2 pointer) {
  // Pixels to the stick's own units: the node's world scale is pixels per unit under a canvas.
  const float pixelsPerUnit = node().lossyScale().x;
  if (pixelsPerUnit <= 0) return;
  Vector2 deflection = (pointer - origin_) / (pixelsPerUnit * movementRange);
  const float length = deflection.Magnitude();
  if (length > 1.0f) deflection /= length;
  const float clamped = length > 1.0f ? 1.0f : length;
  // With a dead zone of 0.1, a deflection of 0.55 becomes 0.45 / 0.9 = 0.5. A zero length takes
  // the first branch, so the division by it is never reached.
  axes_ = clamped <= deadZone ? Vector2::Zero()
                              : deflection * ((clamped - deadZone) / (1.0f - deadZone) / clamped);
  // The knob follows the clamped deflection without the dead zone, so it moves even while the axes
  // read 0.
  if (RectNode* knob = handle.Get()) knob->SetAnchoredPosition(deflection * movementRange);
}

void OnScreenJoystick::Rest() {
  held_ = false;
  axes_ = Vector2::Zero();
  if (RectNode* knob = handle.Get()) knob->SetAnchoredPosition(Vector2::Zero());
}

}  // namespace fw
