#include "game/cameras/RacerCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render.h"
#include "platform/tween.h"

namespace game {
namespace {

constexpr fw::EnumEntry kCameraTypeNames[] = {{"LAUNCH", 0}, {"JUMP", 1}, {"BONUS", 2}};

constexpr float kTurnPerSecond = 3.0f;
constexpr float kRevolveDegreesPerSecond = 10.0f;
constexpr float kPlayerSwitchSeconds = 0.3f;
// Below this length a rotation that the locks have stripped has no trustworthy direction left.
constexpr float kMinLockedRotationLength = 1e-3f;

}  // namespace

std::span<const fw::EnumEntry> EnumEntries(RacerCamera::CameraType) {
  return kCameraTypeNames;
}

void RacerCamera::CameraLocation::Fields(fw::FieldVisitor& v) {
  v("cameraType", cameraType);
  v("position", position);
  v("rotation", rotation);
  v("fov", fov);
}

void RacerCamera::Fields(fw::FieldVisitor& v) {
  v("lockYRotation", lockYRotation);
  v("lockZRotation", lockZRotation);
  v("lockXRotation", lockXRotation);
  v("lockYPosition", lockYPosition);
  v("lockZPosition", lockZPosition);
  v("lockXPosition", lockXPosition);
  v("playerBody", playerBody);
  v("cameraSmoothTime", cameraSmoothTime);
  v("lookAt", lookAt);
  v("offset", offset);
  v("targetOffset", targetOffset);
  v("follow", follow);
  v("rotate", rotate);
  v("cameraLocations", cameraLocations);
  v("navigLimited", navigLimited);
  v("maxLimit", maxLimit);
  v("minLimit", minLimit);
}

void RacerCamera::SwitchFocusedObject(fw::Node& objectToFocus) {
  playerBody = objectToFocus;
}

void RacerCamera::SwitchCamera(CameraType type, bool tween, float tweenDuration,
                               std::function<void()> callback) {
  const auto found = std::find_if(cameraLocations.begin(), cameraLocations.end(),
                                  [type](const CameraLocation& l) { return l.cameraType == type; });
  if (found == cameraLocations.end()) return;
  // A copy: the callback may change the list, or destroy the rig, before this call returns.
  const CameraLocation location = *found;
  const fw::Handle<RacerCamera> self(this);
  StartRoutine(LocalTransition(location, tween ? tweenDuration : 0.0f, std::move(callback)));
  if (!self || location.fov <= 0) return;
  fw::Camera* camera = MainCamera();
  if (!camera) return;
  if (tween) {
    fw::tween::FieldOfView(*camera, location.fov, tweenDuration);
  } else {
    camera->fieldOfView = location.fov;
  }
}

void RacerCamera::SwitchTarget(fw::Node& target, float seconds) {
  fw::Node* focus = playerBody.Get();
  if (!focus) return;
  focus->SetParent(&target, true);
  if (seconds > 0) {
    fw::tween::LocalMove(*focus, fw::Vector3::Zero(), seconds, false);
  } else {
    focus->SetLocalPosition(fw::Vector3::Zero());
  }
}

void RacerCamera::SwitchPlayer(fw::Node& newTransform) {
  transition = true;
  const fw::Vector3 aimPoint = newTransform.position() + offset;
  playerBody = nullptr;

  const fw::Handle<RacerCamera> self(this);
  const fw::Handle<fw::Node> newFocus(newTransform);
  auto arrive = [self, newFocus] {
    RacerCamera* rig = self.Get();
    if (!rig) return;
    rig->transition = false;
    rig->playerBody = newFocus;
    rig->follow = true;
  };
  fw::Camera* camera = MainCamera();
  if (!camera) {
    // No camera to swing: the rig takes the new player at once rather than idling for good.
    arrive();
    return;
  }
  fw::tween::LookAt(camera->node(), aimPoint, kPlayerSwitchSeconds, fw::Vector3::Up())
      .OnComplete(std::move(arrive));
}

void RacerCamera::Start() {
  MainCamera();
}

void RacerCamera::FixedUpdate() {
  const fw::Node* focus = playerBody.Get();
  if (!focus) return;
  const float step = fw::Time::fixedDeltaTime();
  if (lookAt && !transition) {
    // The camera found at start or by an operation: no scene search in the step.
    if (fw::Camera* camera = mainCamera.Get()) AimAtFocus(camera->node(), *focus);
  }
  if (follow) FollowFocus(*focus, step);
  if (rotate) TurnTowardFocus(*focus, step);
  if (revolve) node().Rotate(fw::Vector3::Up(), kRevolveDegreesPerSecond * step, fw::Space::kSelf);
}

fw::Routine RacerCamera::LocalTransition(CameraLocation cameraLocation, float duration,
                                         std::function<void()> callback) {
  transition = true;
  const fw::Quaternion locationRotation = fw::Quaternion::Euler(cameraLocation.rotation);
  if (duration == 0) {
    if (fw::Camera* camera = MainCamera()) {
      camera->node().SetLocalPosition(cameraLocation.position);
      camera->node().SetLocalRotation(locationRotation);
    }
    // Cleared before the callback, which may start the next transition or destroy the rig.
    transition = false;
    if (callback) callback();
    co_return;
  }

  float elapsed = 0;
  fw::Vector3 startPosition;
  fw::Quaternion startRotation;
  if (fw::Camera* camera = MainCamera()) {
    startPosition = camera->node().localPosition();
    startRotation = camera->node().localRotation();
  }
  const fw::Vector3 startOffset = offset;
  while (elapsed < duration) {
    elapsed += fw::Time::fixedDeltaTime();
    const float t = fw::mathf::Clamp01(elapsed / duration);
    offset = fw::Vector3::Lerp(startOffset, targetOffset, t);
    if (fw::Camera* camera = mainCamera.Get()) {
      fw::Node& cameraNode = camera->node();
      cameraNode.SetLocalPosition(fw::Vector3::Lerp(startPosition, cameraLocation.position, t));
      // The shorter way: blending quaternions of opposite signs would pass through a
      // near-zero one and swing the camera the long way round.
      cameraNode.SetLocalRotation(fw::Quaternion::Lerp(startRotation, locationRotation, t));
      if (lookAt) {
        if (const fw::Node* focus = playerBody.Get()) AimAtFocus(cameraNode, *focus);
      }
    }
    co_await fw::NextPhysicsStep();
  }
  transition = false;
  if (callback) callback();
}

fw::Camera* RacerCamera::MainCamera() {
  if (!mainCamera) mainCamera = fw::Camera::MainIn(scene());
  return mainCamera.Get();
}

void RacerCamera::AimAtFocus(fw::Node& cameraNode, const fw::Node& focus) const {
  cameraNode.LookAt(focus.position() + offset, fw::Vector3::Up());
}

void RacerCamera::FollowFocus(const fw::Node& focus, float step) {
  fw::Node& rig = node();
  const fw::Vector3 current = rig.position();
  fw::Vector3 target = focus.position();
  if (lockXPosition) target.x = current.x;
  if (lockYPosition) target.y = current.y;
  if (lockZPosition) target.z = current.z;
  if (navigLimited) {
    // The minimum is applied last, so it wins over a maximum below it.
    target = fw::Vector3::Max(fw::Vector3::Min(target, maxLimit), minLimit);
  }
  rig.SetPosition(fw::Vector3::SmoothDamp(current, target, cameraVelocity, cameraSmoothTime,
                                          fw::mathf::kInfinity, step));
}

void RacerCamera::TurnTowardFocus(const fw::Node& focus, float step) {
  fw::Node& rig = node();
  fw::Quaternion turned =
      fw::Quaternion::Slerp(rig.rotation(), focus.rotation(), kTurnPerSecond * step);
  if (lockXRotation) turned.x = 0;
  if (lockYRotation) turned.y = 0;
  if (lockZRotation) turned.z = 0;
  const float length = std::sqrt(fw::Quaternion::Dot(turned, turned));
  // A focus turned so that the locks leave almost nothing (upside down under a yaw-only rig)
  // has no direction to offer: the rig keeps its rotation rather than snap to noise.
  if (length < kMinLockedRotationLength) return;
  rig.SetRotation({turned.x / length, turned.y / length, turned.z / length, turned.w / length});
}

}  // namespace game
