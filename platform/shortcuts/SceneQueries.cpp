/*
 * Passes cloning, tag searches and layer lookups on to the running engine, whose scene answers all
 * but the layer lookup, which reads the settings.
 */
#include "platform/shortcuts/SceneQueries.h"

#include "platform/engine/Engine.h"

namespace fw {

// The clone is requested from the running engine's scene, not from source.scene().
SceneObject& Instantiate(const SceneObject& source, Node* parent) {
  return Engine::Current().scene().Instantiate(source, parent);
}

SceneObject& Instantiate(const SceneObject& source, const Vector3& position,
                         const Quaternion& rotation, Node* parent) {
  return Engine::Current().scene().Instantiate(source, position, rotation, parent);
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
  return Engine::Current().scene().FindObjectsWithTag(tag);
}

SceneObject* FindWithTag(std::string_view tag) {
  return Engine::Current().scene().FindWithTag(tag);
}

int NameToLayer(std::string_view name) {
  return Engine::Current().settings().NameToLayer(name);
}

}  // namespace fw
