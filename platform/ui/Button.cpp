#include "platform/ui/Button.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace fw {

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("target", target);
  v("method", method);
}

std::string Button::ValidateFields() const {
  const Component* bound = target.Get();
  if (!bound && method.empty()) return {};
  if (!bound) return "a button with a method (\"" + method + "\") needs a target";
  const std::string type(bound->TypeName());
  if (method.empty()) return "a button with a target (" + type + ") needs a method";
  // Objects built in code outside an engine have no types to check against.
  const TypeRegistry* types = scene().FindService<TypeRegistry>();
  if (types && !types->FindMethod(type, method)) {
    return "a button's method must be registered for its target: " + type + " has no method \"" +
           method + "\"";
  }
  return {};
}

void Button::Click() {
  const Handle<Button> self(this);
  if (Component* bound = target.Get(); bound && !method.empty()) {
    if (auto call = scene().Service<TypeRegistry>().FindMethod(bound->TypeName(), method)) {
      call(*bound);
    }
  }
  // The bound method may have destroyed this button, or the listeners may add listeners.
  if (!self) return;
  onClick.Raise();
}

void Button::OnPointerUp(const UiPointer& /*pointer*/, bool overThis) {
  if (overThis && IsInteractable()) Click();
}

}  // namespace fw
