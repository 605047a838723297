/*
 * Finds the control under the pointer and carries one press from down, through drags, to up.
 * ProcessInput drives it: layout, then letting go of a control that can no longer be used, then
 * press, drag and release. Press and Release share pressed_, a handle whose Get may give null, so
 * each use checks it.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace fw {

void UiSystem::ProcessInput(Input& input, Scene& scene) {
  Canvas::InDrawOrder(scene, canvases_);
  for (Canvas* canvas : canvases_) canvas->UpdateLayout();

  const Vector3 at = input.mousePosition();
  const UiPointer pointer{{at.x, at.y}, input.pointerPressPosition()};
  // A control that stopped being interactable (or active) lets go of the pointer where it is.
  if (Selectable* held = pressed_.Get(); held && !held->IsInteractable()) {
    // Cleared before the callback, so pressedControl() is already null inside OnPointerUp.
    pressed_.Reset();
    held->OnPointerUp(pointer, false);
  }

  const bool down = input.GetMouseButtonDown(0);
  const bool up = input.GetMouseButtonUp(0);
  // Both in one frame: still held at the end means the release came first.
  const bool releaseFirst = down && up && input.GetMouseButton(0);
  // Up then down ends held: the old control is released before the new press. Down then up ends
  // not held, so press, drag and release run in that order.
  if (releaseFirst) Release(scene, pointer);
  if (down) Press(scene, pointer);
  if (Selectable* held = pressed_.Get()) held->OnPointerDrag(pointer);
  if (up && !releaseFirst) Release(scene, pointer);
}

std::vector<UiRaycastResult> UiSystem::Raycast(const Scene& scene, Vector2 screenPoint) const {
  std::vector<UiRaycastResult> hits;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    int drawIndex = 0;
    canvas->ForEachGraphic([&](Graphic& graphic, int depth) {
      // Counted before the filters, so a graphic that is skipped still takes its number.
      const int index = drawIndex++;
      if (!graphic.raycastTarget || !graphic.screenRect().Contains(screenPoint)) return;
      if (!CanvasGroup::AllowsRaycasts(graphic.node())) return;
      hits.push_back({&graphic.object(), &graphic, canvas, canvas->sortOrder, depth, index});
    });
  }
  // Collected in draw order; the last drawn is the topmost.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Selectable* UiSystem::pressedControl() const {
  return pressed_.Get();
}

Selectable* UiSystem::ControlAt(const Scene& scene, Vector2 screenPoint) const {
  const std::vector<UiRaycastResult> hits = Raycast(scene, screenPoint);
  if (hits.empty()) return nullptr;
  // A disabled control is passed over, but an enabled one that is not interactable ends the
  // search; Press then drops the press instead of trying a parent.
  for (const Node* n = &hits.front().object->node(); n != nullptr; n = n->parent()) {
    for (Selectable* control : n->object().GetComponents<Selectable>()) {
      if (control->enabled()) return control;
    }
  }
  return nullptr;
}

void UiSystem::Press(const Scene& scene, const UiPointer& pointer) {
  pressed_.Reset();
  // Uses where the button went down, as the pointer may have moved on since.
  Selectable* control = ControlAt(scene, pointer.pressPosition);
  if (!control || !control->IsInteractable()) return;
  pressed_ = control;
  control->OnPointerDown(pointer);
}

void UiSystem::Release(const Scene& scene, const UiPointer& pointer) {
  Selectable* control = pressed_.Get();
  pressed_.Reset();
  if (!control) return;
  control->OnPointerUp(pointer, ControlAt(scene, pointer.position) == control);
}

}  // namespace fw
