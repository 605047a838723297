#pragma once
// The base of the UI controls the event system routes the primary pointer to: buttons, sliders
// and the on-screen joystick. A press goes to the nearest enabled control on the topmost hit's
// object or above it, and only if that control is interactable; the control then follows the
// pointer until it is released (or until the control stops being interactable or active,
// which releases it where it is).

#include "platform/scene/Component.h"
#include "platform/ui/UiPointer.h"

namespace fw {

/// A UI control that takes presses.
class Selectable : public Component {
 public:
  /// False makes the control ignore the pointer.
  bool interactable = true;

  void Fields(FieldVisitor& v) override;

  /// Its own flag set, enabled on an active object, and no canvas group above forbidding it.
  bool IsInteractable() const;

 protected:
  friend class UiSystem;
  /// The pointer went down on this control.
  virtual void OnPointerDown(const UiPointer& /*pointer*/) {}
  /// Each frame after the press while the pointer stays down, the press frame included.
  virtual void OnPointerDrag(const UiPointer& /*pointer*/) {}
  /// The pointer went up; `overThis` when it was released over this same control.
  virtual void OnPointerUp(const UiPointer& /*pointer*/, bool /*overThis*/) {}
};

}  // namespace fw
