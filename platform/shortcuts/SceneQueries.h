#pragma once
// Short forms for game code: clone into, destroy from, and search the running scene.

#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace fw {

/// Clones `source` into the running scene (see Scene::Instantiate).
SceneObject& Instantiate(const SceneObject& source, Node* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, const Vector3& position,
                         const Quaternion& rotation, Node* parent = nullptr);
/// Destroys at the end of the frame, or `delaySeconds` of game time later.
inline void Destroy(SceneObject& object, float delaySeconds = 0) {
  object.scene().Destroy(object, delaySeconds);
}
inline void Destroy(Component& component, float delaySeconds = 0) {
  component.scene().Destroy(component, delaySeconds);
}
/// Every active object of the running scene with `tag`, in creation order.
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
SceneObject* FindWithTag(std::string_view tag);
/// The layer number of a layer name of the project settings, or -1.
int NameToLayer(std::string_view name);

}  // namespace fw
