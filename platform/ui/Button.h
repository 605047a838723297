#pragma once
// A push button. A click is a press and a release on the same button, the release still over
// it, while the button is interactable. A click calls the method bound in the scene file (a
// target component and the name of a method registered for its type with
// TypeRegistry::RegisterMethod), then the functions added in code.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/OwnedListeners.h"
#include "platform/ui/Selectable.h"

namespace fw {

/// A button that calls a bound method when clicked.
class Button final : public Selectable {
 public:
  FW_COMPONENT(Button)

  /// The component whose method a click calls; in a scene file
  /// {"id": n, "component": "TypeName"}.
  Handle<Component> target;
  /// The registered method of the target's type.
  std::string method;
  /// Called after the bound method on every click, in order, while each listener's owner lives;
  /// not copied by cloning.
  OwnedListeners<> onClick;

  void Fields(FieldVisitor& v) override;
  /// Rejects a target without a method, a method without a target, and a method that the
  /// target's type has not registered.
  std::string ValidateFields() const override;

  /// Clicks now, interactable or not: the bound method (when its target lives), then onClick.
  void Click();

 protected:
  void OnPointerUp(const UiPointer& pointer, bool overThis) override;
};

}  // namespace fw
