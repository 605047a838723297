/*
 * Combines a control's own flag, its active state and the groups above into one interactability
 * answer.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace fw {

void Selectable::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("interactable", interactable);
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

}  // namespace fw
