/*
 * Supplies what obstacle kinds share: the distance to the hovercraft, the cash popup's motion and
 * the turn that makes a label face the camera. The hit does nothing here and is left to the kinds.
 */
#include "game/enemies/Obstacle.h"

#include "game/enemies/MainCamera.h"
#include "platform/render.h"
#include "platform/tween.h"

namespace game {
namespace {

constexpr float kLabelRiseTo = 12.0f;
constexpr float kLabelRiseSeconds = 1.3f;
constexpr float kLabelFadeDelay = 0.6f;
constexpr float kLabelFadeSeconds = 0.7f;

}  // namespace

void Obstacle::Hit(const fw::Vector3& /*dir*/) {}

float Obstacle::DistanceFromHovercraft(const fw::Vector3& hovercraftPosition) const {
  return fw::Vector3::Distance(node().position(), hovercraftPosition);
}

void Obstacle::Fields(fw::FieldVisitor& v) {
  v("cash", cash);
  v("cashText", cashText);
}

void Obstacle::RiseAndFade(fw::Node& popup) {
  fw::tween::MoveY(popup, kLabelRiseTo, kLabelRiseSeconds);
  if (fw::CanvasGroup* group = popup.object().GetComponent<fw::CanvasGroup>()) {
    // The fade starts at 0.6 s and lasts 0.7 s, so it ends at 1.3 s, together with the rise.
    fw::tween::Fade(*group, 0, kLabelFadeSeconds).SetDelay(kLabelFadeDelay);
  }
}

void Obstacle::FaceCamera(fw::Node& node) {
  fw::Camera* camera = MainCamera::Get();
  if (camera == nullptr) return;
  // Turned as the camera is, a label reads square-on wherever it stands on screen.
  node.SetRotation(camera->node().rotation());
}

}  // namespace game
