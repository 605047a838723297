#pragma once
// The base of everything in a level that the hovercraft targets and that pays cash when
// destroyed: soldiers and enemy vehicles. It holds the cash, the destroyed event that reports
// it and the cash label, and measures its distance to the hovercraft for the target scan. Its
// kinds override the push hit and the per-frame update; a plain obstacle ignores hits and is
// never destroyed.

#include <cstdint>

#include "game/enemies/DestroyedEvent.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// A target that pays `cash` through `onDestroyedEvent` when it is destroyed.
class Obstacle : public fw::Component {
 public:
  FW_COMPONENT(Obstacle)

  /// Cash paid when destroyed; designer-set on vehicles, set by Init on soldiers.
  int32_t cash = 0;
  /// Raised once, with `cash`, when the obstacle is destroyed. Clones start with no listeners.
  DestroyedEvent onDestroyedEvent;
  /// The label showing the cash.
  fw::Handle<fw::Text> cashText;

  /// A push hit from a projectile, `dir` the unit direction of the shot; nothing here.
  virtual void Hit(const fw::Vector3& dir);
  /// Straight-line distance from the obstacle's world position to `hovercraftPosition`.
  float DistanceFromHovercraft(const fw::Vector3& hovercraftPosition) const;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  /// The per-frame update of an obstacle's kind; nothing here.
  void Update() override {}
  /// Turns `node` to look along the main camera's forward axis with the camera's up, so it
  /// shows its front to the camera and stays parallel to the screen. Without a camera it is
  /// left as it is.
  static void FaceCamera(fw::Node& node);
  /// The cash popup's motion: `popup` rises to a world height of 12 over 1.3 s while its
  /// canvas group fades out over 0.7 s after 0.6 s.
  static void RiseAndFade(fw::Node& popup);
};

}  // namespace game
