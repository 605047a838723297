/*
 * Tries the target's dynamic type as node, scene object, then component, and returns that one's
 * scene, a node's through its object.
 */
#include "platform/scene/SceneOf.h"

#include "platform/scene/Scene.h"

namespace fw {

Scene* SceneOf(const Referenceable& target) {
  if (const auto* node = dynamic_cast<const Node*>(&target)) return &node->object().scene();
  if (const auto* object = dynamic_cast<const SceneObject*>(&target)) return &object->scene();
  if (const auto* component = dynamic_cast<const Component*>(&target)) {
    return &component->scene();
  }
  return nullptr;
}

}  // namespace fw
