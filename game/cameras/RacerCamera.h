#pragma once
// The camera rig that keeps the view on the hovercraft. Its own node (the rig) follows a focus
// node with a smooth damp, may turn toward the focus's rotation and may revolve; the main camera
// is aimed at the focus plus an offset. The main camera can jump or glide to named poses
// relative to its parent, and the view can swing over to another player.
//
// All of the per-step work runs in the physics step, so the rig moves in step with the bodies
// it follows. The game manager holds the rig and hands it out as GameManager::RacerCamera().

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace fw {
class Camera;
}

namespace game {

/// The follow camera rig.
class RacerCamera : public fw::Component {
 public:
  FW_COMPONENT(RacerCamera)

  /// Names of camera locations.
  enum class CameraType : int32_t { LAUNCH = 0, JUMP = 1, BONUS = 2 };

  /// A pose of the main camera relative to its parent node, switched to by its type.
  struct CameraLocation {
    CameraType cameraType = CameraType::LAUNCH;
    fw::Vector3 position;
    /// Euler angles in degrees.
    fw::Vector3 rotation;
    /// Degrees; 0 or less leaves the field of view as it is.
    float fov = 0;

    void Fields(fw::FieldVisitor& v);
  };

  /// Smoothing time of the follow, in seconds.
  float cameraSmoothTime = 0.05f;
  /// Spins the rig about its own vertical axis at 10 degrees per second; set by code only.
  bool revolve = false;

  bool LockXPosition() const { return lockXPosition; }
  void SetLockXPosition(bool value) { lockXPosition = value; }
  bool LockYPosition() const { return lockYPosition; }
  void SetLockYPosition(bool value) { lockYPosition = value; }
  bool LockZPosition() const { return lockZPosition; }
  void SetLockZPosition(bool value) { lockZPosition = value; }
  /// The focus node, or none (then the rig does nothing).
  fw::Node* PlayerBody() const { return playerBody.Get(); }
  bool LookAt() const { return lookAt; }
  void SetLookAt(bool value) { lookAt = value; }
  /// Added to the focus's position to give the aim point.
  const fw::Vector3& Offset() const { return offset; }
  void SetOffset(const fw::Vector3& value) { offset = value; }
  /// Where `Offset` goes during a timed location transition.
  const fw::Vector3& TargetOffset() const { return targetOffset; }
  void SetTargetOffset(const fw::Vector3& value) { targetOffset = value; }
  bool Follow() const { return follow; }
  void SetFollow(bool value) { follow = value; }
  bool Rotate() const { return rotate; }
  void SetRotate(bool value) { rotate = value; }
  /// Whether the follow target is clamped to the box between `MinLimit` and `MaxLimit`.
  bool CamFollowLimited() const { return navigLimited; }
  void SetCamFollowLimited(bool value) { navigLimited = value; }
  const fw::Vector3& MaxLimit() const { return maxLimit; }
  void SetMaxLimit(const fw::Vector3& value) { maxLimit = value; }
  const fw::Vector3& MinLimit() const { return minLimit; }
  void SetMinLimit(const fw::Vector3& value) { minLimit = value; }

  /// Makes `objectToFocus` the focus node.
  void SwitchFocusedObject(fw::Node& objectToFocus);
  /// Moves the main camera to the first location of `type`: at once, or over `tweenDuration`
  /// seconds with `tween`, the field of view along with it. `callback` (may be empty) runs when
  /// the pose is reached. A type that no location has is ignored, callback included.
  void SwitchCamera(CameraType type, bool tween, float tweenDuration,
                    std::function<void()> callback);
  /// Hangs the focus node under `target`, keeping its world position, and brings it to
  /// `target`'s origin over `seconds` (at once for 0 or less).
  void SwitchTarget(fw::Node& target, float seconds);
  /// Swings the main camera's aim over to `newTransform` in 0.3 s, then follows it.
  void SwitchPlayer(fw::Node& newTransform);

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  fw::Routine LocalTransition(CameraLocation cameraLocation, float duration,
                              std::function<void()> callback);
  /// The main camera, looked up again only when the one found before is gone.
  fw::Camera* MainCamera();
  void AimAtFocus(fw::Node& cameraNode, const fw::Node& focus) const;
  void FollowFocus(const fw::Node& focus, float step);
  void TurnTowardFocus(const fw::Node& focus, float step);

  bool lockYRotation = false;
  bool lockZRotation = false;
  bool lockXRotation = false;
  bool lockYPosition = false;
  bool lockZPosition = false;
  bool lockXPosition = false;
  fw::Handle<fw::Node> playerBody;
  fw::Vector3 cameraVelocity;  // carried from step to step by the follow
  bool lookAt = false;
  fw::Vector3 offset;
  fw::Vector3 targetOffset;
  bool follow = false;
  bool rotate = false;
  std::vector<CameraLocation> cameraLocations;
  bool transition = false;  // a location transition or a player switch is running
  bool navigLimited = false;
  fw::Vector3 maxLimit;
  fw::Vector3 minLimit;

  fw::Handle<fw::Camera> mainCamera;
};

/// Scene-file names of the camera types: LAUNCH, JUMP, BONUS.
std::span<const fw::EnumEntry> EnumEntries(RacerCamera::CameraType);

}  // namespace game
