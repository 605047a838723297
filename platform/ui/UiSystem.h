#pragma once
// The event system: ray casts of screen points against the UI, and the routing of the primary
// pointer (mouse button 0, or the first finger) to UI controls once per frame.
//
// Ray casts hit the enabled, raycast-target graphics on active objects of active canvases
// whose screen rectangle contains the point and that no canvas group with blocksRaycasts false
// hides. Hits come topmost first: a higher canvas sort order first, then later in the draw
// order first (later siblings, and children over their parent).
//
// Routing, each frame right after the input is polled: every canvas follows the screen size;
// a press goes to the nearest enabled Selectable on or above the topmost hit's object, if it
// is interactable; that control gets the pointer each frame while it is held, and its release
// with whether it happened over the same control. A press and a release within one frame are
// routed in the order they happened.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiRaycastResult.h"

namespace fw {

class Canvas;
class Input;
class Scene;
class Selectable;

/// Ray casts against the UI and pointer routing to its controls.
class UiSystem {
 public:
  /// Lays out the canvases and routes this frame's primary pointer; the engine calls it once
  /// per frame after Input::BeginFrame.
  void ProcessInput(Input& input, Scene& scene);

  /// The UI of `scene` under `screenPoint` (pixels, origin bottom-left), topmost first.
  std::vector<UiRaycastResult> Raycast(const Scene& scene, Vector2 screenPoint) const;

  /// The control holding the pointer since its press, or nullptr.
  Selectable* pressedControl() const;

 private:
  Selectable* ControlAt(const Scene& scene, Vector2 screenPoint) const;
  void Press(const Scene& scene, const UiPointer& pointer);
  void Release(const Scene& scene, const UiPointer& pointer);

  Handle<Selectable> pressed_;
  std::vector<Canvas*> canvases_;  // this frame's, kept to reuse the storage
};

}  // namespace fw
