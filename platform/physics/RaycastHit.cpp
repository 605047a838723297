/*
 * Reaches the scene object through the collider, whose full type is needed here.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace fw {

SceneObject* RaycastHit::object() const {
  return collider ? &collider->object() : nullptr;
}

}  // namespace fw
