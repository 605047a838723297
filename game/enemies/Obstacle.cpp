#include "game/enemies/Obstacle.h"

#include "game/enemies/MainCamera.h"
#include "platform/render.h"

namespace game {

void Obstacle::Hit(const fw::Vector3& /*dir*/) {}

float Obstacle::DistanceFromHovercraft(const fw::Vector3& hovercraftPosition) const {
  return fw::Vector3::Distance(node().position(), hovercraftPosition);
}

void Obstacle::Fields(fw::FieldVisitor& v) {
  v("cash", cash);
  v("cashText", cashText);
}

void Obstacle::FaceCamera(fw::Node& node) {
  fw::Camera* camera = MainCamera::Get();
  if (camera == nullptr) return;
  const fw::Node& view = camera->node();
  node.LookAt(node.position() + view.forward(), view.up());
}

}  // namespace game
