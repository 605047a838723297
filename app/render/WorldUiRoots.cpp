/*
 * Walks the active objects depth first and stops at each canvas or topmost RectNode, so nested
 * RectNodes are not listed again. The returned list is overwritten by the next Find.
 */
#include "app/render/WorldUiRoots.h"

#include "platform/ui.h"

namespace app {

const std::vector<const fw::Node*>& WorldUiRoots::Find(const fw::Scene& scene) {
  roots_.clear();
  for (const fw::SceneObject* object : scene.roots()) Walk(object->node());
  return roots_;
}

void WorldUiRoots::Walk(const fw::Node& node) {
  const fw::SceneObject& object = node.object();
  if (!object.activeInHierarchy()) return;
  if (object.GetComponent<fw::Canvas>()) return;  // drawn on the screen
  if (object.GetComponent<fw::RectNode>()) {
    roots_.push_back(&node);
    return;
  }
  for (const fw::Node* child : node.children()) Walk(*child);
}

}  // namespace app
